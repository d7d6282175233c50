// The export and import dialogs' controllers without a window: their presenters and commands are
// fakes, the file panels scripted.
#include <gtest/gtest.h>

#include <stdexcept>

#include "environment_file/export_environment_file_dialog_controller.h"
#include "environment_file/import_environment_file_dialog_controller.h"
#include "support/core_application.h"
#include "support/fake_host_file_dialogs.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"
#include "support/started_task.h"

namespace tavrin::test {
namespace {

using namespace std::chrono_literals;
using Contents = EnvironmentFileExport::Contents;

class FakeExportPresenter : public ExportEnvironmentFileDialogPresenter {
 public:
  bool isDialogShown() const override { return shown; }
  void closeDialog(CustomDialogResult result) override {
    closedWith = result;
    shown = false;
  }
  QCoro::Task<void> showResultDialog(QString message) override {
    messages.push_back(message);
    co_return;
  }

  bool shown = true;
  std::optional<CustomDialogResult> closedWith;
  std::vector<QString> messages;
};

class FakeImportPresenter : public ImportEnvironmentFileDialogPresenter {
 public:
  bool isDialogShown() const override { return shown; }
  void closeDialog(CustomDialogResult result) override {
    closedWith = result;
    shown = false;
  }
  QCoro::Task<std::optional<CustomDialogResult>> showOverwriteConfirmation() override {
    ++confirmations;
    co_return answer;
  }
  QCoro::Task<void> showResultDialog(QString message) override {
    messages.push_back(message);
    co_return;
  }

  bool shown = true;
  std::optional<CustomDialogResult> answer = CustomDialogResult::ok;
  int confirmations = 0;
  std::optional<CustomDialogResult> closedWith;
  std::vector<QString> messages;
};

class ExportDialogControllerTest : public testing::Test {
 protected:
  void SetUp() override { CoreApplication::ensure(); }

  std::shared_ptr<ExportEnvironmentFileDialogController> make(
      ExportEnvironmentFileDialogController::ExportFunction exportFunction, AppType appType = AppType::tavrin) {
    return std::make_shared<ExportEnvironmentFileDialogController>(
        ExportEnvironmentFileDialogController::Services{fileDialogs, log, std::move(exportFunction)}, appType,
        presenter);
  }

  FakeHostFileDialogs fileDialogs;
  RecordingLog log;
  std::shared_ptr<FakeExportPresenter> presenter = std::make_shared<FakeExportPresenter>();
};

TEST_F(ExportDialogControllerTest, AFailingExportIsLoggedToldAndClosesTheDialog) {
  auto controller = make([](std::filesystem::path, Contents) -> QCoro::Task<ExportEnvironmentFileErrorCode> {
    throw std::runtime_error("disk gone");
    co_return ExportEnvironmentFileErrorCode::success;
  });
  fileDialogs.scriptAnswer(QStringLiteral("/out/env"));
  runToEnd(controller->onExportButtonPressed());
  EXPECT_TRUE(log.has(LogSink::Level::error,
                      "Exception Occurred in ExportEnvironmentFileDialogController.onExportButtonPressed() disk gone"));
  EXPECT_EQ(presenter->messages, std::vector<QString>{QStringLiteral("エクスポートに失敗しました。")});
  EXPECT_EQ(presenter->closedWith, CustomDialogResult::ok);
}

TEST_F(ExportDialogControllerTest, TheBoxesStopOnceADestinationIsChosenAndAClosedDialogShowsNoResult) {
  std::optional<std::filesystem::path> destination;
  std::optional<Contents> contents;
  auto controller =
      make([&](std::filesystem::path path, Contents chosen) -> QCoro::Task<ExportEnvironmentFileErrorCode> {
        destination = path;
        contents = chosen;
        // The user closed the dialog while the export ran.
        presenter->shown = false;
        co_return ExportEnvironmentFileErrorCode::success;
      });
  controller->onExportCharactersCheckboxChanged(false);
  fileDialogs.scriptAnswer(QStringLiteral("/out/env"));
  runToEnd(controller->onExportButtonPressed());
  EXPECT_EQ(destination, std::filesystem::path("/out/env.zip"));
  ASSERT_TRUE(contents);
  EXPECT_TRUE(contents->appSettings);
  EXPECT_FALSE(contents->characters);
  EXPECT_TRUE(contents->userDic);
  EXPECT_FALSE(contents->externalAudioDic);
  EXPECT_TRUE(presenter->messages.empty());
  EXPECT_FALSE(presenter->closedWith.has_value());
  EXPECT_FALSE(controller->isInputEnabled());
  controller->onExportCharactersCheckboxChanged(true);
  EXPECT_FALSE(controller->isExportCharacters());
}

TEST_F(ExportDialogControllerTest, TheExportButtonFollowsTheBoxesOfEachBuild) {
  const auto nothing = [](std::filesystem::path, Contents) -> QCoro::Task<ExportEnvironmentFileErrorCode> {
    co_return ExportEnvironmentFileErrorCode::success;
  };
  const auto onlyExternalAudio = [&](AppType appType) {
    auto controller = make(nothing, appType);
    controller->onExportUserDicCheckboxChanged(false);
    controller->onExportAppSettingsCheckboxChanged(false);
    controller->onExportCharactersCheckboxChanged(false);
    controller->onExportExternalAudioDicCheckboxChanged(true);
    return controller->isExportButtonEnabled();
  };
  EXPECT_FALSE(onlyExternalAudio(AppType::tavrin));
  EXPECT_TRUE(onlyExternalAudio(AppType::ondrel6));
  EXPECT_TRUE(make(nothing, AppType::ondrel6)->isExportExternalAudioDic());
  EXPECT_FALSE(make(nothing, AppType::tavrin)->isExportExternalAudioDic());
  EXPECT_FALSE(make(nothing, AppType::tuningTool)->isExportButtonEnabled());
}

class ImportDialogControllerTest : public testing::Test {
 protected:
  void SetUp() override { CoreApplication::ensure(); }

  std::shared_ptr<ImportEnvironmentFileDialogController> make() {
    auto controller = std::make_shared<ImportEnvironmentFileDialogController>(
        ImportEnvironmentFileDialogController::Services{
            fileDialogs, clock,
            [this](std::filesystem::path file, std::function<bool()> isOpen) {
              return fakeImport(this, std::move(file), std::move(isOpen));
            }},
        presenter);
    controller->pathController.setPathString(QStringLiteral("/in/env.zip"));
    return controller;
  }
  static QCoro::Task<ImportEnvironmentFileErrorCode> fakeImport(ImportDialogControllerTest* test,
                                                                std::filesystem::path file,
                                                                std::function<bool()> isOpen) {
    test->imported.push_back(file);
    test->wasOpen = isOpen();
    if (test->closeWhileImporting) test->presenter->shown = false;
    co_return test->code;
  }

  FakeHostFileDialogs fileDialogs;
  ManualClock clock;
  std::shared_ptr<FakeImportPresenter> presenter = std::make_shared<FakeImportPresenter>();
  std::vector<std::filesystem::path> imported;
  bool wasOpen = false;
  bool closeWhileImporting = false;
  ImportEnvironmentFileErrorCode code = ImportEnvironmentFileErrorCode::failedDueToBadFormat;
};

TEST_F(ImportDialogControllerTest, AConfirmationNotAnsweredWithOkGivesTheInputBack) {
  auto controller = make();
  for (const auto answer :
       {std::optional<CustomDialogResult>(CustomDialogResult::cancel), std::optional<CustomDialogResult>()}) {
    presenter->answer = answer;
    finish(controller->onImportButtonPressed());
    EXPECT_TRUE(controller->isInputEnabled());
  }
  EXPECT_EQ(presenter->confirmations, 2);
  EXPECT_TRUE(imported.empty());
  EXPECT_EQ(controller->pathController.getPathString(), QStringLiteral("/in/env.zip"));
}

TEST_F(ImportDialogControllerTest, TheResultIsShown300MsAfterTheImportThenTheDialogCloses) {
  auto controller = make();
  StartedTask<void> pressed(controller->onImportButtonPressed());
  ASSERT_EQ(imported, std::vector<std::filesystem::path>{"/in/env.zip"});
  EXPECT_TRUE(wasOpen);
  EXPECT_FALSE(controller->isInputEnabled());
  clock.advance(299ms);
  EXPECT_TRUE(presenter->messages.empty());
  clock.advance(1ms);
  ASSERT_TRUE(pressed.done());
  EXPECT_EQ(presenter->messages,
            std::vector<QString>{QStringLiteral("インポートに失敗しました。\nファイルの形式が不正です。")});
  EXPECT_EQ(presenter->closedWith, CustomDialogResult::ok);
  // Pressed again on a closed dialog: nothing more happens.
  finish(controller->onImportButtonPressed());
  EXPECT_EQ(imported.size(), 1u);
}

TEST_F(ImportDialogControllerTest, ADialogClosedDuringTheImportShowsNoResult) {
  closeWhileImporting = true;
  auto controller = make();
  StartedTask<void> pressed(controller->onImportButtonPressed());
  clock.advance(300ms);
  ASSERT_TRUE(pressed.done());
  EXPECT_TRUE(presenter->messages.empty());
  EXPECT_FALSE(presenter->closedWith.has_value());
}

TEST_F(ImportDialogControllerTest, EnterWithoutAPathOpensTheChooserForZips) {
  auto controller = make();
  controller->pathController.setPathString(QString());
  fileDialogs.scriptAnswer(QStringLiteral("/in/chosen.zip"));
  runToEnd(controller->onEnterKeyPressed());
  EXPECT_EQ(controller->pathController.getPathString(), QStringLiteral("/in/chosen.zip"));
  EXPECT_EQ(std::get<OpenFileRequest>(fileDialogs.requests().at(0)).fileType.extensions,
            QStringList{QStringLiteral("zip")});
  EXPECT_EQ(presenter->confirmations, 0);
}

}  // namespace
}  // namespace tavrin::test
