#include "tuning_editor/tuning_edit_texts.h"

#include "core/l10n/localized_text.h"

namespace tavrin::TuningEditTexts {

namespace {

// These texts exist in Japanese only.
LocalizedText entryOf(TuningEditText id) {
  switch (id) {
    case TuningEditText::freeLengthPauseTitle:
      return {"ポーズ長編集", "ポーズ長編集"};
    case TuningEditText::freeLengthBosPauseTitle:
      return {"ポーズ長編集（文頭）", "ポーズ長編集（文頭）"};
    case TuningEditText::freeLengthEosPauseTitle:
      return {"ポーズ長編集（文末）", "ポーズ長編集（文末）"};
    case TuningEditText::yomiEditTitle:
    case TuningEditText::yomiEditMenuItem:
      return {"読み編集", "読み編集"};
    case TuningEditText::yomiErrorMessage:
      return {"読みは全角カタカナまたはひらがなで入力してください。",
              "読みは全角カタカナまたはひらがなで入力してください。"};
    case TuningEditText::devoiceMenuItem:
      return {"無声化する", "無声化する"};
    case TuningEditText::voiceMenuItem:
      return {"無声化しない", "無声化しない"};
    case TuningEditText::autoDevoiceMenuItem:
      return {"無声化を自動で行う", "無声化を自動で行う"};
  }
  return {"", ""};
}

}  // namespace

QString text(TuningEditText id, bool japanese) { return QString::fromUtf8(entryOf(id).in(japanese)); }

QString text(TuningEditText id) { return text(id, LocalizedTextFunc::screensAreJapanese()); }

std::string utf8(TuningEditText id) { return text(id).toStdString(); }

QString rangeText(int minimumMsec, int maximumMsec) {
  return QStringLiteral("（%1～%2 ms）").arg(minimumMsec).arg(maximumMsec);
}

}  // namespace tavrin::TuningEditTexts
