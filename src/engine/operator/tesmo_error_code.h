#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// The result codes the engine operator reports to the rest of the system. The order follows the
// engine's own codes; unknownError stands for any engine code without a counterpart.
enum class TesmoErrorCode {
  ok,
  unsupported,
  formatError,
  notExist,
  alreadyLoaded,
  noLoaded,
  userCanceled,
  semnFormat,
  unknownError
};

namespace TesmoErrorCodeFunc {
std::string_view name(TesmoErrorCode code);
// "TesmoErrorCode." followed by the value name, as the log writes it.
inline std::string qualifiedName(TesmoErrorCode code) { return "TesmoErrorCode." + std::string(name(code)); }
}  // namespace TesmoErrorCodeFunc

}  // namespace tavrin
