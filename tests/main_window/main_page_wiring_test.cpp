// The whole main page over the stand-in engine, offscreen: once start-up has run, the page's parts
// are joined to one another — the app bar holds the player under its global key, playing reads the
// text blocks and lip sync reaches the illustration.
#include <gtest/gtest.h>

#include <QTest>

#include "app_model/app_model.h"
#include "app_model/play_text_blocks.h"
#include "core/l10n/app_localizations_delegate.h"
#include "main_window/app_main_editor_controller.h"
#include "main_window/view/main_page.h"
#include "main_window/view/main_page_adapters.h"
#include "main_window/view/player/audio_player_button.h"
#include "platform/host/host_services.h"
#include "platform/registry.h"
#include "support/fake_host_file_dialogs.h"
#include "support/fake_host_services.h"
#include "support/fake_host_window.h"
#include "support/temp_dir.h"
#include "support/widget_application.h"

namespace tavrin::test {
namespace {

namespace fs = std::filesystem;

class MainPageWiringTest : public testing::Test {
 public:
  void SetUp() override {
    WidgetApplication::ensure();
    Registry::reset();
    Registry::put<const AppLocalizations>(AppLocalizationsDelegate::load(QLocale(QLocale::Japanese)));
    const fs::path support = temp / "support";
    fs::create_directories(support / "Lib" / "Morvek");
    fs::copy_file(TAVRIN_STANDIN_ENGINE_PATH, support / "Lib" / "Morvek" / "libmorvek_engine.so");
    fs::create_directories(temp / "documents");
    fs::create_directories(temp / "tmp");
    folders.applicationSupportFolder = QString::fromStdString(support.string());
    folders.documentsFolder = QString::fromStdString((temp / "documents").string());
    folders.temporaryFolder = QString::fromStdString((temp / "tmp").string());
    view = std::make_unique<QWidget>();
    host.view = view.get();
    view->resize(1280, 800);
    page = new MainPage(host, std::nullopt, view.get());
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->editor() != nullptr; }, 30000)) << "the start-up did not end";
  }
  void TearDown() override {
    delete page;
    // The page's objects go once their shutdown has run.
    QTest::qWait(200);
    Registry::reset();
  }

  TempDir temp;
  std::unique_ptr<QWidget> view;
  FakeHostWindow window;
  FakeHostFileDialogs fileDialogs;
  FakeHostFolders folders;
  FakeHostScreens screens;
  FakeHostUrlLauncher urls;
  FakeHostDropTarget drops;
  FakeHostKeyboardState keyboard;
  FakeHostErrorHook errors;
  HostServices host{.arguments = {},
                    .view = nullptr,
                    .window = window,
                    .fileDialogs = fileDialogs,
                    .folders = folders,
                    .screens = screens,
                    .urlLauncher = urls,
                    .dropTarget = drops,
                    .keyboardState = keyboard,
                    .errorHook = errors};
  MainPage* page = nullptr;
};

TEST_F(MainPageWiringTest, TheAppBarHoldsThePlayerWithItsPlayStopButtonUnderItsGlobalKey) {
  auto* group = page->editor()->findChild<QWidget*>(QStringLiteral("appBarPlayerGroup"));
  ASSERT_NE(group, nullptr);
  auto* player = group->findChild<AudioPlayerButton*>();
  ASSERT_NE(player, nullptr);
  EXPECT_NE(player->playStopButton(), nullptr);
  EXPECT_TRUE(Registry::get<AppMainEditorController>().isOnScreen(AppMainEditorController::audioPlayStopButtonKey));
}

TEST_F(MainPageWiringTest, PlayingReadsTheTextBlocksAndLipSyncReachesTheIllustration) {
  auto blocks = Registry::find<PlayTextBlocks>();
  ASSERT_NE(blocks, nullptr);
  EXPECT_EQ(blocks->keyList().size(), Registry::get<TextBlockController>().keyListProvider().get().size());

  auto* lipSync = dynamic_cast<LateLipSync*>(&Registry::get<AppModel>().lipSync());
  ASSERT_NE(lipSync, nullptr);
  EXPECT_NE(lipSync->target(), nullptr);
}

}  // namespace
}  // namespace tavrin::test
