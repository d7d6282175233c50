#include "app_model/settings/morvek6_sdk_export.h"

#include "app_model/settings/internal/text_form.h"

namespace tavrin {

std::string Morvek6SDKExport::toString() const {
  return TextForm("Morvek6SDKExport")
      .add("wdicEnable", wdicEnable)
      .add("wdicPath", wdicPath)
      .add("pdicEnable", pdicEnable)
      .add("pdicPath", pdicPath)
      .add("sdicEnable", sdicEnable)
      .add("sdicPath", sdicPath)
      .str();
}

}  // namespace tavrin
