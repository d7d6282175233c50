/*
 * Checks the interface texts of both languages and how one set is chosen. resolve picks a locale
 * from the user's preferred languages, load makes the set for that locale, and of returns the set
 * held by the Registry. The fallback to English belongs to resolve alone, since load refuses a
 * locale that is not supported. The Registry outlives a single call, so the test that uses it
 * resets it before and after.
 */
#include "core/l10n/app_localizations_delegate.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/l10n/app_localizations_en.h"
#include "core/l10n/app_localizations_ja.h"
#include "platform/registry.h"

namespace tavrin {
namespace {

using Getter = QString (AppLocalizations::*)() const;

// One row of the table: a pointer to a getter of the base class and the text expected from it in
// either language.
struct TextCase {
  Getter key;
  const char* english;
  const char* japanese;
};

TEST(AppLocalizationsTest, TextsOfBothLanguages) {
  // The texts must match to the character. The last row begins with a space and is the same
  // English text in both languages.
  const std::vector<TextCase> table = {
      {&AppLocalizations::menuLabelFile, "File", "ファイル"},
      {&AppLocalizations::menuLabelSaveProjectAs, "Save Project As", "名前を付けてプロジェクトを保存"},
      {&AppLocalizations::menuLabelExportProjectAs, "Export Project", "プロジェクトをエクスポート"},
      {&AppLocalizations::menuLabelCloseApp, "Close app", "終了"},
      {&AppLocalizations::menuLabel1stCharacter, "1st Character", "1番目のキャラクター"},
      {&AppLocalizations::menuLabel10thCharacter, "10th Character", "10番目のキャラクター"},
      {&AppLocalizations::menuLabelPlayback, "Playback/Stop", "再生/停止"},
      {&AppLocalizations::menuLabelBatchExport, "Batch export(All)", "一括書き出し (すべて)"},
      {&AppLocalizations::menuLabelBatchExportSelect, "Batch export(Selected block)",
       "一括書き出し (選択したブロック)"},
      {&AppLocalizations::menuLabelTuning, "Tuning", "セリフ"},
      {&AppLocalizations::menuLabelIllustPackageManual, "Illustration Package Creation Guide",
       "イラストパッケージ作成ガイド"},
      {&AppLocalizations::menuLabelUpdatesAndNotices, "Updates and Notices", "更新情報・お知らせ"},
      {&AppLocalizations::messageConfirmDeleteUserCharacter, "Do you want to delete the User character?",
       "ユーザーキャラクターを削除しますか。"},
      {&AppLocalizations::buttonLabelBrowse, "Browse", "参照"},
      {&AppLocalizations::tooltipClearSearchWord, "Clear the search words.", "検索ワードを削除します。"},
      {&AppLocalizations::dialogOkButtonLabel, "OK", "OK"},
      {&AppLocalizations::dialogCancelButtonLabel, "Cancel", "キャンセル"},
      {&AppLocalizations::loadingWritingText, " Writing...", " Writing..."},
  };
  const AppLocalizationsEn en;
  const AppLocalizationsJa ja;
  for (const auto& c : table) {
    // The pointer names the base class getter, but a call through it reaches the override of the
    // object's own class, so one table serves both sets.
    EXPECT_EQ((en.*c.key)(), QString::fromUtf8(c.english));
    EXPECT_EQ((ja.*c.key)(), QString::fromUtf8(c.japanese));
  }
  EXPECT_FALSE(en.isJapanese());
  EXPECT_TRUE(ja.isJapanese());
}

TEST(AppLocalizationsTest, LanguageIsChosenFromThePreferredLanguagesWithEnglishAsFallback) {
  struct Case {
    QStringList preferred;
    const char* expectedMenuFile;
  };
  // The list is taken in order and unsupported languages are passed over: with French, Japanese,
  // English the answer is Japanese. The region does not have to match, so en-GB gets the English
  // set, and an empty list falls back to English.
  const std::vector<Case> cases = {
      {{"ja-JP"}, "ファイル"},
      {{"en-GB"}, "File"},
      {{"fr-FR", "de-DE"}, "File"},
      {{"fr-FR", "ja-JP", "en-US"}, "ファイル"},
      {{}, "File"},
  };
  for (const auto& c : cases) {
    // load throws for an unsupported locale, so this also shows that resolve gives a loadable one
    // even when only French and German are preferred.
    const auto texts = AppLocalizationsDelegate::load(AppLocalizationsDelegate::resolve(c.preferred));
    EXPECT_EQ(texts->menuLabelFile(), QString::fromUtf8(c.expectedMenuFile)) << c.preferred.join(",").toStdString();
  }
}

TEST(AppLocalizationsTest, UnsupportedLocaleIsRefused) {
  EXPECT_TRUE(AppLocalizationsDelegate::isSupported(QLocale(QLocale::Japanese, QLocale::Japan)));
  EXPECT_FALSE(AppLocalizationsDelegate::isSupported(QLocale(QLocale::French)));
  // load does not fall back by itself; callers have to pass the locale through resolve first.
  EXPECT_THROW(AppLocalizationsDelegate::load(QLocale(QLocale::French)), ArgumentError);
  EXPECT_FALSE(AppLocalizationsDelegate::shouldReload());
}

TEST(AppLocalizationsTest, OfReturnsTheRegisteredSet) {
  // A set left behind by earlier code would let the next check find one instead of throwing.
  Registry::reset();
  EXPECT_THROW(AppLocalizations::of(), std::logic_error);
  // The set is registered under the const base type, not under its own class, so of() finds it
  // whichever language it holds.
  Registry::put<const AppLocalizations>(std::make_shared<AppLocalizationsJa>());
  EXPECT_TRUE(AppLocalizations::of().isJapanese());
  Registry::reset();
}

}  // namespace
}  // namespace tavrin
