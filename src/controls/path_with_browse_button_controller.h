#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "controls/text_editing_controller.h"
#include "platform/host/host_file_dialogs.h"

namespace tavrin {

// What the browse button asks the host for.
enum class BrowseButtonMode { directory, file };
QString toString(BrowseButtonMode mode);

// A read-only path field with a browse button: the path changes only by browsing or by the
// user's code. After each successful browse the path action runs with the chosen path, also when
// it equals the present one; a cancelled dialog changes nothing. UI thread only.
class PathWithBrowseButtonController {
 public:
  PathWithBrowseButtonController(HostFileDialogs& dialogs, BrowseButtonMode mode,
                                 std::function<void(const QString&)> onPathChosen,
                                 std::optional<QStringList> extensionList = std::nullopt);

  void setPathString(const QString& path);
  QString getPathString() const { return pathText_.qText(); }

  BrowseButtonMode mode() const { return mode_; }
  const std::optional<QStringList>& extensionList() const { return extensionList_; }
  TextEditingController& pathText() { return pathText_; }

  // The controller and the dialogs must outlive the returned task (their owner keeps them).
  QCoro::Task<> onReferenceButtonPressed();

  // The folder a file dialog starts in: the present path without its last element, or none
  // when there is no such folder.
  static std::optional<QString> startFolderOf(const QString& path);

 private:
  HostFileDialogs& dialogs_;
  BrowseButtonMode mode_;
  std::function<void(const QString&)> onPathChosen_;
  std::optional<QStringList> extensionList_;
  TextEditingController pathText_;
};

}  // namespace tavrin
