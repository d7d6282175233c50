#pragma once

#include "core/paths/path_service.h"

namespace tavrin {

// The standard folders from QStandardPaths: the application-support folder is
// <generic data folder>/Vaxo/TAVRIN2 Editor (what AppDataLocation gives for this organisation and
// application), the documents folder is DocumentsLocation. Both are created when missing, so the
// log and the documents folder can be written at the first start.
class StandardPathService : public PathService {
 public:
  std::optional<std::string> applicationSupportDirectory() const override;
  std::optional<std::string> documentsDirectory() const override;
};

}  // namespace tavrin
