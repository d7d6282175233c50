#pragma once

#include "platform/host/host_file_dialogs.h"

class QWidget;

namespace tavrin {

// The file dialogs as QFileDialogs over the main window, opened without a nested event loop; each
// answers when the user closes it.
class QtHostFileDialogs : public HostFileDialogs {
 public:
  explicit QtHostFileDialogs(QWidget* parent) : parent_(parent) {}

  void saveFile(const SaveFileRequest& request, PathHandler done) override;
  void openFile(const OpenFileRequest& request, PathHandler done) override;
  void chooseFolder(const std::optional<QString>& initialDirectory, PathHandler done) override;

  // "vaxolog (*.vaxolog)"; a group without extensions offers every file.
  static QString nameFilterOf(const FileTypeGroup& group);

 private:
  QWidget* parent_;
};

}  // namespace tavrin
