#include <gtest/gtest.h>

#include <QDir>

#include "controls/path_with_browse_button_controller.h"
#include "support/fake_host_file_dialogs.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

class PathWithBrowseButtonControllerTest : public testing::Test {
 protected:
  test::FakeHostFileDialogs dialogs;
  std::vector<QString> chosen;
};

TEST_F(PathWithBrowseButtonControllerTest, BrowseOutcomes) {
  struct Case {
    const char* name;
    QString before;
    std::optional<QString> answer;
    QString after;
    std::vector<QString> reported;
  };
  const std::vector<Case> cases = {
      {"chosen", u"/a/old.zip"_qs, u"/b/new.zip"_qs, u"/b/new.zip"_qs, {u"/b/new.zip"_qs}},
      {"cancelled", u"/a/old.zip"_qs, std::nullopt, u"/a/old.zip"_qs, {}},
      {"same path again", u"/a/old.zip"_qs, u"/a/old.zip"_qs, u"/a/old.zip"_qs, {u"/a/old.zip"_qs}},
  };
  for (const auto& c : cases) {
    std::vector<QString> reported;
    PathWithBrowseButtonController controller(
        dialogs, BrowseButtonMode::file, [&](const QString& path) { reported.push_back(path); },
        QStringList{u".zip"_qs});
    controller.setPathString(c.before);
    auto task = controller.onReferenceButtonPressed();
    ASSERT_EQ(dialogs.pendingCount(), 1u) << c.name;
    EXPECT_EQ(controller.getPathString(), c.before) << c.name << ": nothing changes while the dialog is open";
    dialogs.answerPending(c.answer);
    EXPECT_EQ(controller.getPathString(), c.after) << c.name;
    EXPECT_EQ(reported, c.reported) << c.name;
  }
}

TEST_F(PathWithBrowseButtonControllerTest, FileDialogOffersTheExtensionsAndStartsInTheFolderOfThePresentPath) {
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
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    PathWithBrowseButtonController controller(dialogs, BrowseButtonMode::file, {}, QStringList{u".zip"_qs});
    controller.setPathString(c.path);
    auto task = controller.onReferenceButtonPressed();
    ASSERT_EQ(dialogs.requests().size(), i + 1);
    const auto* request = std::get_if<OpenFileRequest>(&dialogs.requests().back());
    ASSERT_NE(request, nullptr) << c.name;
    EXPECT_EQ(request->fileType.extensions, QStringList{u"zip"_qs}) << c.name;
    EXPECT_EQ(request->initialDirectory, c.start) << c.name;
    dialogs.answerPending(std::nullopt);
  }
}

TEST_F(PathWithBrowseButtonControllerTest, FolderModeAsksForAFolder) {
  PathWithBrowseButtonController controller(dialogs, BrowseButtonMode::directory,
                                            [&](const QString& path) { chosen.push_back(path); });
  auto task = controller.onReferenceButtonPressed();
  ASSERT_EQ(dialogs.requests().size(), 1u);
  EXPECT_NE(std::get_if<std::optional<QString>>(&dialogs.requests()[0]), nullptr);
  dialogs.answerPending(u"/export/here"_qs);
  EXPECT_EQ(chosen, std::vector<QString>{u"/export/here"_qs});
  EXPECT_EQ(toString(BrowseButtonMode::directory), u"BrowseButtonMode.directory"_qs);
}

}  // namespace
}  // namespace tavrin
