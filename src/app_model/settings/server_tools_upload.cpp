#include "app_model/settings/server_tools_upload.h"

#include "app_model/settings/internal/text_form.h"

namespace tavrin {

std::string ServerToolsUpload::toString() const {
  return TextForm("ServerToolsUpload")
      .add("dest", dest)
      .add("port", port)
      .add("apiKey", apiKey)
      .add("tuningAssetsId", tuningAssetsId)
      .str();
}

}  // namespace tavrin
