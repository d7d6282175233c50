#include "app_model/settings/server_tools_download.h"

#include "app_model/settings/internal/text_form.h"

namespace tavrin {

std::string ServerToolsDownload::toString() const {
  return TextForm("ServerToolsDownload")
      .add("dest", dest)
      .add("port", port)
      .add("apiKey", apiKey)
      .add("tuningAssetsId", tuningAssetsId)
      .add("savePath", savePath)
      .str();
}

}  // namespace tavrin
