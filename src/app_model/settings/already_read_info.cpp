#include "app_model/settings/already_read_info.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

std::string AlreadyReadInfo::defaultVersion() { return TAVRIN_APP_VERSION; }

AlreadyReadInfo AlreadyReadInfo::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AlreadyReadInfo>(json);
}

nlohmann::ordered_json AlreadyReadInfo::toJson() const { return RecordJson::write(*this); }

std::string AlreadyReadInfo::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
