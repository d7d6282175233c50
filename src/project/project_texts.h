#pragma once

#include <QString>

namespace tavrin {

// The texts the project screens show, Japanese and English side by side.
enum class ProjectText {
  fileActionSubject,  // "プロジェクト" / "Project"
  fileActionSave,     // the question's buttons
  fileActionDiscard,
  fileActionCancel,
  failureDialogYes,   // the failure dialog's only button
  loadFailed,         // the failure dialog's message when a project cannot be read
  saveFolderMissing,  // the folder of a save target cannot be made
  newProjectTitle,    // the title's place of a project never saved
};

namespace ProjectTexts {

QString text(ProjectText id, bool japanese);

// The question's title: the subject, then "が編集されています。\n編集内容を保存しますか？" in Japanese.
QString confirmSaveTitle(const QString& subject, bool japanese);

}  // namespace ProjectTexts

}  // namespace tavrin
