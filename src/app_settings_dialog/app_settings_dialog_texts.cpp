#include "app_settings_dialog/app_settings_dialog_texts.h"

#include <array>

#include "core/l10n/localized_text.h"

namespace tavrin::AppSettingsDialogTexts {

namespace {

using T = AppSettingsDialogText;

// Japanese only: the same text in both places.
constexpr LocalizedText ja(const char* text) { return {text, text}; }

struct Entry {
  AppSettingsDialogText id;
  LocalizedText text;
};

constexpr std::array kTexts{
    Entry{T::title, {"アプリケーション設定", "Application Settings"}},
    Entry{T::sectionPlayMethod, ja("音声再生")},
    Entry{T::sectionTuning, ja("チューニング画面")},
    Entry{T::sectionExport, ja("書き出し")},
    Entry{T::sectionDisplay, ja("画面表示")},
    Entry{T::sectionSynthesis, ja("音声の合成")},
    Entry{T::sectionAudioDevice, ja("オーディオデバイス")},
    Entry{T::playMethod, ja("再生方式")},
    Entry{T::automationEditUnit, ja("音声効果の編集単位")},
    Entry{T::windowPlacement, ja("ウィンドウ表示位置・サイズ")},
    Entry{T::saveWaveFormat, ja("音声フォーマット")},
    Entry{T::fileOutput, ja("ファイル出力")},
    Entry{T::saveText, ja("テキストファイルを音声ファイルと一緒に保存する")},
    Entry{T::textEncoding, ja("テキストの文字コード")},
    Entry{T::saveLab, ja("音素情報ファイルを音声ファイルと一緒に保存する")},
    Entry{T::exportAllAction, ja("一括書き出しの動作")},
    Entry{T::combineNote,
          ja("「1つのファイルに書き出す」を選択時は「音素情報ファイルを音声ファイルと一緒に保存する」は無効に"
             "なります。")},
    Entry{T::filePathSelectionMode, ja("ファイル名の指定方法")},
    Entry{T::editNamingRule, ja("命名規則を編集")},
    Entry{T::customPauseHeading, ja("音声ファイルの先頭・末尾に無音を挿入して保存")},
    Entry{T::customPauseEnable, ja("無音挿入を有効にする")},
    Entry{T::customPauseHead, ja("先頭")},
    Entry{T::customPauseTail, ja("末尾")},
    Entry{T::milliseconds, ja("ms")},
    Entry{T::customPauseRange, ja("(0~60000 ms)")},
    Entry{T::masterVolume, ja("音量補正")},
    Entry{T::masterVolumeHelp, ja("合成する音声の音量を補正します。\n再生、音声の書き出しの両方に適用されます。")},
    Entry{T::masterVolumeUnit, ja("[倍]")},
    Entry{T::playbackDevice, ja("再生デバイス")},
    Entry{T::useDefaultDevice, ja("既定のデバイスを使用する")},
    Entry{T::latency, ja("レイテンシ")},
    Entry{T::latencyHelp,
          ja("既定の設定で問題がない場合は設定を変更しないでください。\n音声再生の動作に悪影響を与える場合が"
             "あります。")},
    Entry{T::latencyRange, ja("(1~5000 ms)")},
    Entry{T::playMethodStreaming, ja("ストリーミング再生")},
    Entry{T::playMethodWaitCompletion, ja("合成の完了を待って再生")},
    Entry{T::editUnitAccentPhrase, ja("アクセント句")},
    Entry{T::editUnitMora, ja("モーラ（文字）")},
    Entry{T::windowInitial, ja("常に初期位置")},
    Entry{T::windowKeepPrevious, ja("前回終了時の位置を復元")},
    Entry{T::encodingUtf8, ja("UTF-8")},
    Entry{T::encodingCp932, ja("CP932 (Shift_JIS)")},
    Entry{T::exportAllTextblock, ja("テキストブロックごとにファイルに書き出す")},
    Entry{T::exportAllCombine, ja("1つのファイルに書き出す")},
    Entry{T::pathByDialog, ja("ダイアログで指定")},
    Entry{T::pathByNamingRule, ja("ファイル命名規則で指定")},
    Entry{T::latencyLowDefault, ja("応答速度優先 (既定)")},
    Entry{T::latencyLow, ja("応答速度優先")},
    Entry{T::latencyHigh, ja("安定性優先")},
    Entry{T::latencyHighDefault, ja("安定性優先 (既定)")},
    Entry{T::latencyAny, ja("カスタム")},
};

// Every id has its entry, in the order of the enumeration.
constexpr bool inOrder() {
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
  }
  return static_cast<std::size_t>(T::latencyAny) + 1 == kTexts.size();
}
static_assert(inOrder(), "the text table follows the enumeration");

}  // namespace

QString text(AppSettingsDialogText id, bool japanese) {
  return QString::fromUtf8(kTexts[static_cast<std::size_t>(id)].text.in(japanese));
}

QString text(AppSettingsDialogText id) { return text(id, LocalizedTextFunc::screensAreJapanese()); }

QString page(AppSettingsDialogText id) { return text(id, true); }

}  // namespace tavrin::AppSettingsDialogTexts
