#pragma once

#include "core/paths/standard_path_service.h"
#include "platform/host/host_folders.h"

namespace tavrin {

// The standard folders from QStandardPaths (application support = <data>/Vaxo/TAVRIN2 Editor,
// documents, temporary); the first two are created when missing.
class QtHostFolders : public HostFolders {
 public:
  std::optional<QString> applicationSupport() const override;
  std::optional<QString> documents() const override;
  std::optional<QString> temporary() const override;

 private:
  StandardPathService paths_;
};

}  // namespace tavrin
