#include "app_model/settings/server_tools_download.h"

#include "core/record/record_text.h"

namespace tavrin {

std::string ServerToolsDownload::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
