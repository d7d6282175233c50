#include "project/project_texts.h"

namespace tavrin::ProjectTexts {

QString text(ProjectText id, bool japanese) {
  auto pick = [japanese](const char* ja, const char* en) { return QString::fromUtf8(japanese ? ja : en); };
  switch (id) {
    case ProjectText::fileActionSubject:
      return pick("プロジェクト", "Project");
    case ProjectText::fileActionSave:
      return pick("保存", "Save");
    case ProjectText::fileActionDiscard:
      return pick("破棄", "Discard");
    case ProjectText::fileActionCancel:
      return pick("キャンセル", "Cancel");
    case ProjectText::failureDialogYes:
      return pick("はい", "Yes");
    case ProjectText::loadFailed:
      return QString::fromUtf8("プロジェクトファイルの読み込みに失敗しました。");
    case ProjectText::saveFolderMissing:
      return QString::fromUtf8("保存先が存在しません。プロジェクトファイルの保存に失敗しました。");
    case ProjectText::newProjectTitle:
      return QString::fromUtf8("(新規プロジェクト)");
  }
  return {};
}

QString confirmSaveTitle(const QString& subject, bool japanese) {
  // The English text is kept as users of earlier versions know it.
  return subject + QString::fromUtf8(japanese ? "が編集されています。\n編集内容を保存しますか？"
                                              : " has been edited. \n Do you wont to save edits?");
}

}  // namespace tavrin::ProjectTexts
