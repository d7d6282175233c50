#include "voice/lang_asset.h"

#include <nlohmann/json.hpp>

namespace tavrin {

nlohmann::ordered_json LangAsset::toJson() const {
  return nlohmann::ordered_json{{"dicName", dicName_}, {"dicPath", dicPath_}};
}

}  // namespace tavrin
