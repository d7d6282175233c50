#include <gtest/gtest.h>

#include <QDir>

#include "controls/path_with_browse_button_controller.h"
#include "scripted_file_dialog_service.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using Kind = test::ScriptedFileDialogService::Request::Kind;

class PathWithBrowseButtonControllerTest : public testing::Test {
 protected:
  test::ScriptedFileDialogService dialogs;
  std::vector<QString> chosen;
};

TEST_F(PathWithBrowseButtonControllerTest, BrowseOutcomes) {
  struct Case {
    const char* name;
    QString before;
    FileDialogResult answer;
    QString after;
    std::vector<QString> reported;
  };
  const std::vector<Case> cases = {
      {"chosen", u"/a/old.zip"_qs, FileDialogResult::chosen(u"/b/new.zip"_qs), u"/b/new.zip"_qs, {u"/b/new.zip"_qs}},
      {"cancelled", u"/a/old.zip"_qs, FileDialogResult::cancelled(), u"/a/old.zip"_qs, {}},
      {"same path again",
       u"/a/old.zip"_qs,
       FileDialogResult::chosen(u"/a/old.zip"_qs),
       u"/a/old.zip"_qs,
       {u"/a/old.zip"_qs}},
  };
  for (const auto& c : cases) {
    std::vector<QString> reported;
    PathWithBrowseButtonController controller(
        dialogs, BrowseButtonMode::file, [&](const QString& path) { reported.push_back(path); },
        QStringList{u".zip"_qs});
    controller.setPathString(c.before);
    auto task = controller.onReferenceButtonPressed();
    ASSERT_TRUE(dialogs.isOpen()) << c.name;
    EXPECT_EQ(controller.getPathString(), c.before) << c.name << ": nothing changes while the dialog is open";
    dialogs.answer(c.answer);
    EXPECT_EQ(controller.getPathString(), c.after) << c.name;
    EXPECT_EQ(reported, c.reported) << c.name;
  }
}

TEST_F(PathWithBrowseButtonControllerTest, FileDialogStartsInTheFolderOfThePresentPath) {
  test::TempDir dir;
  const QString folder = QString::fromStdString(dir.path().string());
  struct Case {
    const char* name;
    QString path;
    std::optional<QString> start;
  };
  const std::vector<Case> cases = {
      {"existing folder", folder + u"/env.zip"_qs, QDir::cleanPath(folder)},
      {"missing folder", folder + u"/gone/env.zip"_qs, std::nullopt},
      {"empty path", u""_qs, std::nullopt},
  };
  for (const auto& c : cases) {
    dialogs.requests.clear();
    PathWithBrowseButtonController controller(dialogs, BrowseButtonMode::file, {}, QStringList{u".zip"_qs});
    controller.setPathString(c.path);
    auto task = controller.onReferenceButtonPressed();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, Kind::file) << c.name;
    EXPECT_EQ(dialogs.requests[0].extensions, QStringList{u".zip"_qs}) << c.name;
    EXPECT_EQ(dialogs.requests[0].initialDirectory, c.start) << c.name;
    dialogs.answer(FileDialogResult::cancelled());
  }
}

TEST_F(PathWithBrowseButtonControllerTest, FolderModeAsksForAFolder) {
  PathWithBrowseButtonController controller(dialogs, BrowseButtonMode::directory,
                                            [&](const QString& path) { chosen.push_back(path); });
  auto task = controller.onReferenceButtonPressed();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].kind, Kind::folder);
  dialogs.answer(FileDialogResult::chosen(u"/export/here"_qs));
  EXPECT_EQ(chosen, std::vector<QString>{u"/export/here"_qs});
  EXPECT_EQ(toString(BrowseButtonMode::directory), u"BrowseButtonMode.directory"_qs);
}

}  // namespace
}  // namespace tavrin
