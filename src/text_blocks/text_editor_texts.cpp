#include "text_blocks/text_editor_texts.h"

namespace tavrin::TextEditorTexts {

QString text(TextEditorText id) {
  switch (id) {
    case TextEditorText::addNewBlock:
      return QStringLiteral("ブロックを新規作成");
    case TextEditorText::duplicateBlock:
      return QStringLiteral("ブロックを複製");
    case TextEditorText::deleteBlock:
      return QStringLiteral("ブロックを削除");
    case TextEditorText::splitBlock:
      return QStringLiteral("ブロックを分割");
    case TextEditorText::splitOnCursorPosition:
      return QStringLiteral("カーソル位置で分割");
    case TextEditorText::splitOnNewline:
      return QStringLiteral("改行位置で分割");
    case TextEditorText::splitOnEos:
      return QStringLiteral("文末で分割");
    case TextEditorText::splitOnEosFailed:
      return QStringLiteral("文末で分割に失敗しました");
    case TextEditorText::moveBlockUp:
      return QStringLiteral("上のブロックと入れ替え");
    case TextEditorText::moveBlockDown:
      return QStringLiteral("下のブロックと入れ替え");
    case TextEditorText::selectAll:
      return QStringLiteral("すべて選択/解除");
    case TextEditorText::writeOut:
      return QStringLiteral("書き出し実行");
    case TextEditorText::cancel:
      return QStringLiteral("キャンセル");
    case TextEditorText::selectBlocksHint:
      return QStringLiteral("書き出しするテキストブロックを選択してください。");
  }
  return {};
}

}  // namespace tavrin::TextEditorTexts
