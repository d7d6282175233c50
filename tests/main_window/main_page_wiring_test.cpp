// The whole main page over the stand-in engine, offscreen: once start-up has run, the page's parts
// are joined to one another — the app bar holds the player under its global key, playing reads the
// text blocks and lip sync reaches the illustration.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <cstdlib>

#include "app_model/app_model.h"
#include "app_model/play_text_blocks.h"
#include "core/l10n/app_localizations_delegate.h"
#include "main_window/app_main_editor_controller.h"
#include "controls/view/my_icon_text_button.h"
#include "main_window/view/export_audio_all_button.h"
#include "main_window/view/main_page.h"
#include "main_window/view/main_page_adapters.h"
#include "main_window/view/player/audio_play_stop_button.h"
#include "main_window/view/player/audio_player_button.h"
#include "controls/view/tooltip_icon_button.h"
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
    // The stand-in engine, resampler, language dictionary and voices, as a new user's first start has them.
    const fs::path data = temp / "data";
    const std::string install = "XDG_DATA_HOME='" + data.string() + "' bash '" TAVRIN_SOURCE_DIR
                                "/scripts/install_standins.sh' '" TAVRIN_BUILD_DIR "' > /dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    const fs::path support = data / "Vaxo" / "TAVRIN2 Editor";
    fs::create_directories(temp / "documents");
    fs::create_directories(temp / "tmp");
    folders.applicationSupportFolder = QString::fromStdString(support.string());
    folders.documentsFolder = QString::fromStdString((temp / "documents").string());
    folders.temporaryFolder = QString::fromStdString((temp / "tmp").string());
    view = std::make_unique<QWidget>();
    host.view = view.get();
    view->resize(1280, 800);
    beforeStart(support);
    page = new MainPage(host, std::nullopt, view.get());
    view->show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->editor() != nullptr; }, 30000)) << "the start-up did not end";
  }
  void TearDown() override {
    delete page;
    // The page's objects go once their shutdown has run.
    QTest::qWait(200);
    Registry::reset();
  }

  // What the test changes in the application-support folder before the editor starts.
  virtual void beforeStart(const fs::path&) {}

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

TEST_F(MainPageWiringTest, TheAppBarsPlayButtonStartsARunOfTheApplicationModel) {
  auto& blocks = Registry::get<TextBlockController>();
  const auto keys = blocks.keyListProvider().get();
  ASSERT_FALSE(keys.empty());
  blocks.itemProvider(keys.front())->state().controller()->setText(std::string("こんにちは。"));

  auto* player = page->editor()->findChild<AudioPlayerButton*>();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return player->playStopButton()->button() && player->playStopButton()->button()->isEnabled(); }, 20000))
      << "the play button never became enabled";
  std::vector<PlayingStateType> states;
  auto& model = Registry::get<AppModel>();
  Subscription watching = model.playingStateSubject().listen([&](PlayingStateType state) { states.push_back(state); });
  QTest::mouseClick(player->playStopButton()->button(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !states.empty(); }, 20000)) << "the click did not reach the model's play";
  EXPECT_NE(states.front(), PlayingStateType::complete);
  QCoro::waitFor(model.playStop());
}

TEST_F(MainPageWiringTest, TheExportAllButtonAsksForAFolderAndWritesTheBlocksSpeechThere) {
  auto& blocks = Registry::get<TextBlockController>();
  const auto keys = blocks.keyListProvider().get();
  ASSERT_FALSE(keys.empty());
  blocks.itemProvider(keys.front())->state().controller()->setText(std::string("こんにちは。"));

  auto* exportAll = page->editor()->findChild<ExportAudioAllButton*>();
  ASSERT_NE(exportAll, nullptr);
  // The button's face is rebuilt when its enabling changes.
  auto face = [&] { return exportAll->button()->findChild<QAbstractButton*>(); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return face() && face()->isEnabled() && exportAll->isVisible(); }, 20000))
      << "the export-all button never became enabled";
  face()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fileDialogs.pendingCount() == 1; }, 20000))
      << "the export did not ask for a folder";
  EXPECT_TRUE(std::holds_alternative<std::optional<QString>>(fileDialogs.requests().back()));

  const fs::path out = temp / "out";
  fs::create_directories(out);
  fileDialogs.answerPending(QString::fromStdString(out.string()));
  auto wavCount = [&] {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(out)) count += entry.path().extension() == ".wav" ? 1 : 0;
    return count;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return wavCount() == 1; }, 30000)) << "no speech was written";
}

// No voice installed: the blocks are grey and the character list empty. The start-up says why,
// once, with the folder the voices belong in.
class NoVoiceWiringTest : public MainPageWiringTest {
 protected:
  void beforeStart(const fs::path& support) override {
    voiceFolder = support / "Voice";
    fs::remove_all(voiceFolder);
    fs::create_directories(voiceFolder);
  }
  fs::path voiceFolder;
};

TEST_F(NoVoiceWiringTest, TheStartUpSaysOnceThatNoVoiceIsInstalledAndWhereVoicesBelong) {
  const QString folder = QString::fromStdString(voiceFolder.string());
  auto notices = [&] {
    int count = 0;
    for (auto* label : view->findChildren<QLabel*>()) {
      if (label->isVisible() && label->text().contains(folder)) ++count;
    }
    return count;
  };
  // The start-up has ended (the editor shows): the notice was given by then.
  ASSERT_TRUE(QTest::qWaitFor([&] { return notices() > 0; }, 10000));
  EXPECT_EQ(notices(), 1);
}

}  // namespace
}  // namespace tavrin::test
