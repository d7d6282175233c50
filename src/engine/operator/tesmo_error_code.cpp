#include "engine/operator/tesmo_error_code.h"

namespace tavrin {

std::string_view TesmoErrorCodeFunc::name(TesmoErrorCode code) {
  switch (code) {
    case TesmoErrorCode::ok:
      return "ok";
    case TesmoErrorCode::unsupported:
      return "unsupported";
    case TesmoErrorCode::formatError:
      return "formatError";
    case TesmoErrorCode::notExist:
      return "notExist";
    case TesmoErrorCode::alreadyLoaded:
      return "alreadyLoaded";
    case TesmoErrorCode::noLoaded:
      return "noLoaded";
    case TesmoErrorCode::userCanceled:
      return "userCanceled";
    case TesmoErrorCode::semnFormat:
      return "semnFormat";
    case TesmoErrorCode::unknownError:
      return "unknownError";
  }
  return "unknownError";
}

}  // namespace tavrin
