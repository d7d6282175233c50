// Renders the text pane into PNG files under the build folder for a visual check: five blocks of
// five characters (one still loading its voices, one that cannot speak), and block-select mode.
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include "text_editor_pane_world.h"

namespace tavrin {
namespace {

using test::PaneWorld;

QString folder() { return QStringLiteral(TAVRIN_SCREENSHOT_DIR); }

void save(QWidget* widget, const QString& name) {
  QDir().mkpath(folder());
  const QImage image = widget->grab().toImage();
  EXPECT_TRUE(image.save(folder() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

struct FiveCharacters : PaneWorld {
  FiveCharacters() {
    icons.colours = {{"さくら", QColor(0xF4, 0x8F, 0xB1)},
                     {"ハルト", QColor(0x4F, 0xC3, 0xF7)},
                     {"みどり", QColor(0xAE, 0xD5, 0x81)},
                     {"Kenji", QColor(0xFF, 0xB7, 0x4D)}};
    characterList.showing = {"さくら", "ハルト", "みどり", "Kenji", "ゆき"};
    readiness.loading = {"みどり"};
    readiness.unavailable = {"ゆき"};
    addBlock("こんにちは。今日はいい天気ですね。", "さくら");
    addBlock("明日の会議は午後三時からです。資料の準備をお願いします。", "ハルト");
    addBlock("この文章は、音声の辞書を読み込んでいる途中のキャラクターです。", "みどり");
    addBlock("Good morning. 一行目と\n二行目のある、改行を含むブロック。", "Kenji");
    addBlock("このキャラクターの言語辞書はインストールされていません。", "ゆき");
    showPane(560, 720);
    controller.selectedIndexProvider().set(1);
    settle();
  }
};

TEST(TextEditorScreenshotTest, FiveBlocksOfFiveCharacters) {
  FiveCharacters world;
  save(world.window.get(), QStringLiteral("text_editor_five_blocks"));
}

TEST(TextEditorScreenshotTest, BlockSelectMode) {
  FiveCharacters world;
  world.controller.blockSelect().enter();
  world.controller.blockSelect().onTapDownTextBlockInBlockSelectMode(2);
  PaneWorld::settle();
  save(world.window.get(), QStringLiteral("text_editor_block_select"));
}

}  // namespace
}  // namespace tavrin
