#include "app_model/settings/server_tools_upload.h"

#include "core/record/record_text.h"

namespace tavrin {

std::string ServerToolsUpload::toString() const { return RecordText::text(*this); }

}  // namespace tavrin
