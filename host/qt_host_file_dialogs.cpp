#include "host/qt_host_file_dialogs.h"

#include <QDir>
#include <QFileDialog>

namespace tavrin {

namespace {

// Opens `dialog` and answers `done` once with its choice; the dialog deletes itself.
void openDialog(QFileDialog* dialog, HostFileDialogs::PathHandler done) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
    const QStringList chosen = dialog->selectedFiles();
    if (result != QDialog::Accepted || chosen.isEmpty()) {
      done(std::nullopt);
    } else {
      done(chosen.first());
    }
  });
  dialog->open();
}

}  // namespace

QString QtHostFileDialogs::nameFilterOf(const FileTypeGroup& group) {
  QStringList patterns;
  for (const QString& extension : group.extensions) patterns.append(QStringLiteral("*.") + extension);
  if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
  return QStringLiteral("%1 (%2)").arg(group.label, patterns.join(QLatin1Char(' ')));
}

void QtHostFileDialogs::saveFile(const SaveFileRequest& request, PathHandler done) {
  auto* dialog = new QFileDialog(parent_);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(nameFilterOf(request.fileType));
  if (request.initialDirectory) dialog->setDirectory(*request.initialDirectory);
  dialog->selectFile(request.suggestedName);
  openDialog(dialog, std::move(done));
}

void QtHostFileDialogs::openFile(const OpenFileRequest& request, PathHandler done) {
  auto* dialog = new QFileDialog(parent_);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(nameFilterOf(request.fileType));
  if (request.initialDirectory) dialog->setDirectory(*request.initialDirectory);
  openDialog(dialog, std::move(done));
}

void QtHostFileDialogs::chooseFolder(const std::optional<QString>& initialDirectory, PathHandler done) {
  auto* dialog = new QFileDialog(parent_);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  if (initialDirectory) dialog->setDirectory(*initialDirectory);
  openDialog(dialog, std::move(done));
}

}  // namespace tavrin
