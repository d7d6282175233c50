#include "app_model/settings/morvek6_sdk_dictionaries.h"

#include "core/record/record_text.h"

namespace tavrin {

std::string Morvek6SDKDictionaries::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
