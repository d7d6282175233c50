#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/callback_awaiter.h"

namespace tavrin {

// One group of file types a dialog offers, e.g. label "vaxolog" with the extension "vaxolog".
// Extensions are given without the dot.
struct FileTypeGroup {
  QString label;
  QStringList extensions;

  bool operator==(const FileTypeGroup&) const = default;
};

struct SaveFileRequest {
  FileTypeGroup fileType;
  QString suggestedName;
  std::optional<QString> initialDirectory;

  bool operator==(const SaveFileRequest&) const = default;
};

struct OpenFileRequest {
  FileTypeGroup fileType;
  std::optional<QString> initialDirectory;

  bool operator==(const OpenFileRequest&) const = default;
};

// The host's open-file, save-file and choose-folder dialogs. Each answers once, on the UI thread,
// never before the call returns: the chosen path, or nothing when the user cancels. The save
// dialog returns the path as the user typed it; adding a missing extension is the caller's rule.
class HostFileDialogs {
 public:
  using PathHandler = std::function<void(std::optional<QString>)>;

  virtual ~HostFileDialogs() = default;

  virtual void saveFile(const SaveFileRequest& request, PathHandler done) = 0;
  virtual void openFile(const OpenFileRequest& request, PathHandler done) = 0;
  virtual void chooseFolder(const std::optional<QString>& initialDirectory, PathHandler done) = 0;

  // `co_await dialogs.saveFileAsync(request)`; the dialogs must outlive the wait.
  CallbackAwaiter<std::optional<QString>> saveFileAsync(SaveFileRequest request) {
    return CallbackAwaiter<std::optional<QString>>(
        [this, request = std::move(request)](auto done) { saveFile(request, std::move(done)); });
  }
  CallbackAwaiter<std::optional<QString>> openFileAsync(OpenFileRequest request) {
    return CallbackAwaiter<std::optional<QString>>(
        [this, request = std::move(request)](auto done) { openFile(request, std::move(done)); });
  }
  CallbackAwaiter<std::optional<QString>> chooseFolderAsync(std::optional<QString> initialDirectory) {
    return CallbackAwaiter<std::optional<QString>>([this, initialDirectory = std::move(initialDirectory)](auto done) {
      chooseFolder(initialDirectory, std::move(done));
    });
  }
};

}  // namespace tavrin
