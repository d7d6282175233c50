#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavrin {

// How a host file dialog ended: with a chosen path, or cancelled.
struct FileDialogResult {
  enum class Outcome { chosen, cancelled };

  Outcome outcome = Outcome::cancelled;
  QString path;

  static FileDialogResult chosen(QString path) { return {Outcome::chosen, std::move(path)}; }
  static FileDialogResult cancelled() { return {}; }
  bool isChosen() const { return outcome == Outcome::chosen; }
  bool operator==(const FileDialogResult&) const = default;
};

// The host's open-file and folder dialogs. Called and answered on the UI thread; the dialogs do
// not block the event loop while they are open.
class FileDialogService {
 public:
  virtual ~FileDialogService() = default;

  // One group of accepted file types (entries such as ".zip"; empty for any file), starting in
  // `initialDirectory` when given, else where the host chooses.
  virtual QCoro::Task<FileDialogResult> openFile(QStringList extensions, std::optional<QString> initialDirectory) = 0;

  // A folder, starting where the host chooses.
  virtual QCoro::Task<FileDialogResult> openFolder() = 0;
};

}  // namespace tavrin
