#include "app_model/settings/morvek6_sdk_import.h"

#include "app_model/settings/internal/text_form.h"

namespace tavrin {

std::string Morvek6SDKImport::toString() const {
  return TextForm("Morvek6SDKImport")
      .add("wdicEnable", wdicEnable)
      .add("wdicPath", wdicPath)
      .add("pdicEnable", pdicEnable)
      .add("pdicPath", pdicPath)
      .add("sdicEnable", sdicEnable)
      .add("sdicPath", sdicPath)
      .str();
}

}  // namespace tavrin
