#include "app_model/settings/app_user_dictionary.h"

#include "core/record/record_json.h"
#include "core/record/record_text.h"

namespace tavrin {

AppUserDictionary AppUserDictionary::fromJson(const nlohmann::ordered_json& json) {
  return RecordJson::read<AppUserDictionary>(json);
}

nlohmann::ordered_json AppUserDictionary::toJson() const { return RecordJson::write(*this); }

std::string AppUserDictionary::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
