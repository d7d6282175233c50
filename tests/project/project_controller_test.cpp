// Opening, saving and closing projects against scripted dialogs, with the window title after each
// step, and the faults this controller mends (paths from a received file, dictionaries of another
// exported project, a reload that dropped edits).
#include <gtest/gtest.h>

#include <unistd.h>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/app_error.h"
#include "project/internal/project_folder_layout.h"
#include "project/project_controller.h"
#include "project/project_folder_export.h"
#include "project/project_setting.h"
#include "support/core_application.h"
#include "support/fake_host_file_dialogs.h"
#include "support/fake_host_window.h"
#include "support/temp_dir.h"
#include "text_block_fakes.h"

namespace tavrin {
namespace {

using test::CoreApplication;
using test::TempDir;
using Kind = ProjectDictionaries::Kind;

const QString kNewTitle = QString::fromUtf8("TAVRIN2 Editor - (新規プロジェクト)");
const QString kLoadFailed = QString::fromUtf8("プロジェクトファイルの読み込みに失敗しました。");

class FakeScreen : public ProjectScreen {
 public:
  bool isMounted() const override { return mounted; }
  void showLoading() override {
    loading = true;
    ++loadingShown;
  }
  void hideLoading() override { loading = false; }
  void rebuildWidgets() override { ++rebuilds; }
  QCoro::Task<void> showFailureDialog(QString message) override {
    failures.push_back(message);
    co_return;
  }
  QCoro::Task<FileAction> showConfirmSave(QString subject) override {
    questions.push_back(subject);
    askingSeen = controller && controller->isAskingFileAction();
    FileAction answer = FileAction::cancel;
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    co_return answer;
  }

  bool mounted = true;
  bool loading = false;
  int loadingShown = 0;
  int rebuilds = 0;
  std::vector<QString> failures;
  std::vector<QString> questions;
  std::deque<FileAction> answers;
  bool askingSeen = false;
  const ProjectController* controller = nullptr;
};

// Dictionaries that remember what they were loaded with, resolving a relative path against the
// project folder of the moment of the load, as the managers do.
class FakeDictionaries : public ProjectDictionaries {
 public:
  std::string settingsPath(Kind kind) const override { return "/settings/user" + ext(kind); }
  std::string loadedPath(Kind kind) const override { return get(loaded, kind); }
  std::string loadedAbsolutePath(Kind kind) const override { return get(loadedAbsolute, kind); }
  QCoro::Task<UserDicOperationResult> readFile(Kind, std::string) override {
    co_return UserDicOperationResult::success;
  }
  QCoro::Task<void> load(Kind kind, std::string path) override {
    loads.emplace_back(kind, path);
    std::filesystem::path absolute(path);
    if (absolute.is_relative()) absolute = project->projectFilePath().value().parent_path() / absolute;
    loaded[kind] = path;
    loadedAbsolute[kind] = absolute.lexically_normal().string();
    co_return;
  }

  static std::string ext(Kind kind) { return kind == Kind::word ? ".wdic" : kind == Kind::phrase ? ".pdic" : ".sdic"; }
  static std::string get(const std::map<Kind, std::string>& map, Kind kind) {
    auto it = map.find(kind);
    return it == map.end() ? std::string() : it->second;
  }

  const ProjectFilePathSource* project = nullptr;
  std::map<Kind, std::string> loaded;
  std::map<Kind, std::string> loadedAbsolute;
  std::vector<std::pair<Kind, std::string>> loads;
};

struct CharacterFileLog {
  std::vector<std::string> events;  // "load <stored>", "save <stored>"
};

class FakeCharacterFile : public ProjectCharacterFile {
 public:
  FakeCharacterFile(CharacterFileLog& log, CharacterState& characters, std::string stored)
      : log_(log), characters_(characters), stored_(std::move(stored)) {}
  std::string userPath() const override { return stored_; }
  std::string settingFilePath() const override { return stored_; }
  void load() override {
    log_.events.push_back("load " + stored_);
    characters_.characterKeyListProvider().init(
        {*characters_.characterMap().find("alice"), *characters_.characterMap().find("bob")});
  }
  void save() override { log_.events.push_back("save " + stored_); }

 private:
  CharacterFileLog& log_;
  CharacterState& characters_;
  std::string stored_;
};

struct World {
  World()
      : controller(ProjectController::Services{blocks.log, screen, window, dialogs, blocks.store, blocks.characters,
                                               blocks.engine, dictionaries,
                                               [this](const std::string&, const std::string& stored) {
                                                 return std::make_unique<FakeCharacterFile>(characterLog,
                                                                                            blocks.characters, stored);
                                               },
                                               [] { return std::chrono::system_clock::now(); }},
                   ProjectController::Config{AppType::tavrin, "vaxoeprojx"}) {
    CoreApplication::ensure();
    dictionaries.project = &controller;
    screen.controller = &controller;
  }

  template <typename T>
  T run(QCoro::Task<T> task) {
    std::optional<T> result;
    std::exception_ptr failure;
    auto runner = [](QCoro::Task<T> inner, std::optional<T>& out, std::exception_ptr& error) -> QCoro::Task<void> {
      try {
        out.emplace(co_await std::move(inner));
      } catch (...) {
        error = std::current_exception();
      }
    }(std::move(task), result, failure);
    EXPECT_TRUE(CoreApplication::processUntil([&] { return result.has_value() || failure; }));
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
  }
  void run(QCoro::Task<void> task) {
    run([](QCoro::Task<void> inner) -> QCoro::Task<bool> {
      co_await std::move(inner);
      co_return true;
    }(std::move(task)));
  }

  std::vector<std::string> texts() {
    std::vector<std::string> result;
    for (const auto& block : blocks.store.itemList()) result.push_back(block.text());
    return result;
  }
  void typeInto(int index, const std::string& text) {
    blocks.store.blockOf(blocks.store.keys().at(index)).controller()->setText(QString::fromStdString(text));
  }
  std::string path(const std::string& name) { return (dir / name).string(); }

  TempDir dir;
  test::TextBlocksWorld blocks;
  FakeScreen screen;
  test::FakeHostWindow window;
  test::FakeHostFileDialogs dialogs;
  FakeDictionaries dictionaries;
  CharacterFileLog characterLog;
  ProjectController controller;
};

std::string projectWith(const std::vector<std::pair<std::string, std::string>>& blocks, const std::string& extra = "",
                        const std::string& version = "3.1") {
  std::string json = "{\"version\":\"" + version + "\"" + extra + ",\"textblocks\":[";
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i) json += ",";
    // The absolute sliders this system writes for the fake characters, so that a file just opened
    // counts as unedited.
    const std::string slider =
        blocks[i].first == "alice"
            ? R"({"volume":1.5,"speed":1.0,"pitch":1.0,"emph":1.0,"styles":{"happy":{"name":"Happy","value":0.2}}})"
            : R"({"volume":1.0,"speed":1.0,"pitch":1.0,"emph":1.0,"styles":{"happy":{"name":"Joyful","value":0.0},"sad":{"name":"Sad","value":0.0}}})";
    json += "{\"character\":\"" + blocks[i].first + "\",\"text\":\"" + blocks[i].second +
            "\",\"tuning\":{\"slider\":" + slider + "}}";
  }
  return json + "]}";
}

TEST(ProjectControllerTest, FirstLoadOfAMissingFileReportsItAndStartsANewProject) {
  World w;
  w.run(w.controller.loadProject(w.path("gone.vaxoeprojx"), ProjectLoadKind::first));
  ASSERT_EQ(w.screen.failures.size(), 1u);
  EXPECT_EQ(w.screen.failures[0],
            kLoadFailed + "\n" + QString::fromStdString(w.path("gone.vaxoeprojx")) + " is not exist.");
  EXPECT_EQ(w.screen.loadingShown, 0);
  EXPECT_EQ(w.characterLog.events, std::vector<std::string>{"load "});
  EXPECT_EQ(w.texts(), std::vector<std::string>{""});
  EXPECT_EQ(w.blocks.store.itemList()[0].characterKey(), "alice");
  EXPECT_EQ(w.window.title(), kNewTitle);
  EXPECT_FALSE(w.controller.currentProjectFilePath());
  EXPECT_GE(w.screen.rebuilds, 1);
}

TEST(ProjectControllerTest, OpensAFileWithItsBlocksAndShowsItsPathInTheTitle) {
  World w;
  w.run(w.controller.loadProject(std::nullopt, ProjectLoadKind::first));
  const auto file = w.path("work.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"alice", "一つ目。"}, {"bob", "二つ目"}}));
  w.dialogs.scriptAnswer(QString::fromStdString(file));
  w.run(w.controller.openProject());
  EXPECT_EQ(w.texts(), (std::vector<std::string>{"一つ目。", "二つ目"}));
  EXPECT_EQ(w.window.title(), "TAVRIN2 Editor - " + QString::fromStdString(file));
  EXPECT_TRUE(w.controller.isProjectSaved());
  EXPECT_FALSE(w.screen.loading);
  // The previous project's characters are saved before another is loaded.
  EXPECT_EQ(w.characterLog.events, (std::vector<std::string>{"load ", "save ", "load "}));
  EXPECT_TRUE(w.screen.questions.empty());
}

TEST(ProjectControllerTest, AProjectWithoutBlocksOpensWithOneEmptyBlock) {
  World w;
  const auto file = w.path("empty.vaxoeprojx");
  TempDir::writeFile(file, projectWith({}));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  EXPECT_EQ(w.texts(), std::vector<std::string>{""});
  EXPECT_TRUE(w.screen.failures.empty());
}

struct BadFileCase {
  const char* name;
  std::string content;
  QString failure;
  bool copied;
};

void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class ProjectBadFileTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(ProjectBadFileTest, ReportsTheFileAndStartsANewProjectWithTheOverlayGone) {
  const auto& c = GetParam();
  World w;
  w.run(w.controller.loadProject(std::nullopt, ProjectLoadKind::first));
  w.typeInto(0, "keep?");
  const auto file = w.path("bad.vaxoeprojx");
  TempDir::writeFile(file, c.content);
  w.run(w.controller.loadProject(file));
  ASSERT_EQ(w.screen.failures.size(), 1u);
  EXPECT_EQ(w.screen.failures[0], c.failure);
  EXPECT_FALSE(w.screen.loading);
  EXPECT_EQ(w.window.title(), kNewTitle);
  EXPECT_EQ(w.texts(), std::vector<std::string>{""});
  EXPECT_EQ(TempDir::readFile(file), c.content) << "the file itself is never touched";
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(w.dir.path())) {
    if (entry.path().filename().string().find("_broken.vaxoeprojx") != std::string::npos)
      copies.push_back(TempDir::readFile(entry.path()));
  }
  EXPECT_EQ(copies.size(), c.copied ? 1u : 0u);
  if (c.copied && !copies.empty()) {
    EXPECT_EQ(copies[0], c.content);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectBadFileTest,
    testing::Values(
        BadFileCase{"newer_version", projectWith({{"alice", "x"}}, "", "3.2"),
                    kLoadFailed + "\nWarning: [load project] This project file version (V3.2) is Unsupported.", false},
        BadFileCase{"not_json", "{\"version\": \"3.1\", ", kLoadFailed, true},
        BadFileCase{"wrong_kind", "{\"version\":\"3.1\",\"textblocks\":{}}", kLoadFailed, true},
        BadFileCase{"version_not_a_number", projectWith({{"alice", "x"}}, "", "three"), kLoadFailed, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectControllerTest, SavingANewProjectAsksForAPathOnceAndAddsTheExtension) {
  World w;
  w.run(w.controller.loadProject(std::nullopt, ProjectLoadKind::first));
  w.typeInto(0, "保存する");
  w.run(w.controller.setProjectSavedStatus(false));
  EXPECT_EQ(w.window.title(), kNewTitle + "*");

  w.dialogs.scriptAnswer(QString::fromStdString(w.path("first")));
  EXPECT_TRUE(w.run(w.controller.saveProject()));
  const auto file = w.path("first.vaxoeprojx");
  ASSERT_TRUE(std::filesystem::exists(file));
  const auto saved = ProjectSetting::decode(TempDir::readFile(file));
  ASSERT_EQ(saved.textblocks.size(), 1u);
  EXPECT_EQ(saved.textblocks[0].text, "保存する");
  EXPECT_EQ(w.window.title(), "TAVRIN2 Editor - " + QString::fromStdString(file));
  ASSERT_EQ(w.dialogs.requests().size(), 1u);
  const auto& request = std::get<SaveFileRequest>(w.dialogs.requests()[0]);
  EXPECT_EQ(request.fileType, (FileTypeGroup{"vaxoeprojx", {"vaxoeprojx"}}));

  w.typeInto(0, "二度目");
  EXPECT_TRUE(w.run(w.controller.saveProject()));
  EXPECT_EQ(w.dialogs.requests().size(), 1u) << "a second save writes to the same path without asking";
  EXPECT_EQ(ProjectSetting::decode(TempDir::readFile(file)).textblocks[0].text, "二度目");
  EXPECT_FALSE(std::filesystem::exists(file + "_temp"));
}

// The file is written off the UI thread: a save started while another is writing waits for it, so
// the later save's blocks are what the file holds in the end.
TEST(ProjectControllerTest, SavesStartedTogetherWriteOneAfterTheOther) {
  World w;
  const auto file = w.path("twice.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"alice", "old"}}));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  std::vector<bool> results;
  auto save = [&]() -> QCoro::Task<void> { results.push_back(co_await w.controller.saveProject()); };
  w.typeInto(0, "first");
  auto first = save();
  w.typeInto(0, "second");
  auto second = save();
  EXPECT_TRUE(CoreApplication::processUntil([&] { return results.size() == 2; }));
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_EQ(ProjectSetting::decode(TempDir::readFile(file)).textblocks.at(0).text, "second");
  EXPECT_EQ(w.controller.savedProjectSetting().textblocks.at(0).text, "second");
  EXPECT_FALSE(std::filesystem::exists(file + "_temp"));
  EXPECT_TRUE(w.screen.failures.empty());
}

// Something at the path that no file can be read from (a folder, no read permission). It was
// thrown after the open project had been let go, and at start-up reached the fatal-error dialog.
struct UnreadableCase {
  const char* name;
  void (*make)(const std::string& path);
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

const UnreadableCase kUnreadable[] = {
    {"folder", [](const std::string& path) { std::filesystem::create_directories(path); }},
    {"no_read_permission",
     [](const std::string& path) {
       TempDir::writeFile(path, projectWith({{"alice", "secret"}}));
       std::filesystem::permissions(path, std::filesystem::perms::none);
     }},
};

class ProjectUnreadableFileTest : public testing::TestWithParam<UnreadableCase> {
 protected:
  void SetUp() override {
    if (std::string(GetParam().name) == "no_read_permission" && geteuid() == 0) GTEST_SKIP() << "root reads any file";
  }
};

TEST_P(ProjectUnreadableFileTest, FromTheMenuItIsToldWithTheReasonAndTheOpenProjectStays) {
  World w;
  const auto file = w.path("work.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"alice", "one"}, {"bob", "two"}}));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  w.typeInto(1, "edited");
  w.run(w.controller.setProjectSavedStatus(false));
  const auto unreadable = w.path("unreadable.vaxoeprojx");
  GetParam().make(unreadable);

  w.run(w.controller.loadProject(unreadable));
  ASSERT_EQ(w.screen.failures.size(), 1u);
  EXPECT_TRUE(w.screen.failures[0].startsWith(kLoadFailed + "\n" + QString::fromStdString(unreadable) + "\n"))
      << w.screen.failures[0].toStdString();
  EXPECT_GT(w.screen.failures[0].size(), kLoadFailed.size() + 2 + static_cast<qsizetype>(unreadable.size()) + 1)
      << "the reason is told";
  EXPECT_EQ(w.texts(), (std::vector<std::string>{"one", "edited"}));
  EXPECT_EQ(w.controller.currentProjectFilePath(), file);
  EXPECT_EQ(w.window.title(), "TAVRIN2 Editor - " + QString::fromStdString(file) + "*");
  EXPECT_FALSE(w.screen.loading);
  EXPECT_FALSE(std::filesystem::exists(w.path("unreadable_")));
}

TEST_P(ProjectUnreadableFileTest, AtStartUpItIsToldAndANewProjectStarts) {
  World w;
  const auto unreadable = w.path("unreadable.vaxoeprojx");
  GetParam().make(unreadable);
  w.run(w.controller.loadProject(unreadable, ProjectLoadKind::first));
  ASSERT_EQ(w.screen.failures.size(), 1u);
  EXPECT_TRUE(w.screen.failures[0].startsWith(kLoadFailed + "\n" + QString::fromStdString(unreadable) + "\n"));
  EXPECT_EQ(w.texts(), std::vector<std::string>{""});
  EXPECT_EQ(w.window.title(), kNewTitle);
  EXPECT_FALSE(w.controller.currentProjectFilePath());
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectUnreadableFileTest, testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectControllerTest, SaveAsMakesTheMissingFolderAndMovesTheProject) {
  World w;
  w.run(w.controller.loadProject(std::nullopt, ProjectLoadKind::first));
  const auto file = w.path("new/folder/moved.vaxoeprojx");
  w.dialogs.scriptAnswer(QString::fromStdString(file));
  w.run(w.controller.saveProjectAs());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(w.controller.currentProjectFilePath(), file);
  w.dialogs.scriptAnswer(std::nullopt);
  w.run(w.controller.saveProjectAs());
  EXPECT_EQ(w.controller.currentProjectFilePath(), file) << "a cancelled dialog changes nothing";
}

TEST(ProjectControllerTest, AFailedSaveIsReportedAndKeepsTheProjectUnsaved) {
  World w;
  w.run(w.controller.loadProject(std::nullopt, ProjectLoadKind::first));
  w.typeInto(0, "edit");
  w.run(w.controller.setProjectSavedStatus(false));
  // The target is a folder: nothing can be written there.
  std::filesystem::create_directories(w.path("taken.vaxoeprojx"));
  w.dialogs.scriptAnswer(QString::fromStdString(w.path("taken.vaxoeprojx")));
  EXPECT_FALSE(w.run(w.controller.saveProject()));
  EXPECT_EQ(w.screen.failures.size(), 1u);
  EXPECT_EQ(w.window.title(), kNewTitle + "*");
  EXPECT_FALSE(w.controller.currentProjectFilePath());
  // A file in place of the folder: the folder cannot be made.
  TempDir::writeFile(w.path("plain"), "x");
  w.dialogs.scriptAnswer(QString::fromStdString(w.path("plain/p.vaxoeprojx")));
  EXPECT_FALSE(w.run(w.controller.saveProject()));
  ASSERT_EQ(w.screen.failures.size(), 2u);
  EXPECT_EQ(w.screen.failures[1],
            QString::fromUtf8("保存先が存在しません。プロジェクトファイルの保存に失敗しました。"));
  // The close still asks.
  w.screen.answers = {FileAction::cancel};
  EXPECT_FALSE(w.run(w.controller.confirmSaveOnCloseEditor()));
  EXPECT_EQ(w.screen.questions.size(), 1u);
}

// Guards the fault where a read-only project file was replaced by the rename and the save reported
// success; the alert then showed the system's text with the internal "_temp" name.
TEST(ProjectControllerTest, AReadOnlyProjectFileIsNotReplacedAndTheAlertNamesTheFile) {
  World w;
  const auto file = w.path("shared.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"alice", "old"}}));
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  w.typeInto(0, "new");
  EXPECT_FALSE(w.run(w.controller.saveProject()));
  EXPECT_EQ(ProjectSetting::decode(TempDir::readFile(file)).textblocks.at(0).text, "old");
  ASSERT_EQ(w.screen.failures.size(), 1u);
  const QString shown = w.screen.failures[0];
  EXPECT_TRUE(shown.contains("shared.vaxoeprojx")) << shown.toStdString();
  EXPECT_FALSE(shown.contains("_temp")) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QString::fromStdString(w.path("")))) << "the name, not the folder";
}

struct CloseCase {
  const char* name;
  std::vector<FileAction> answers;
  std::vector<std::optional<QString>> saveDialog;
  bool closes;
  bool written;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class ProjectCloseTest : public testing::TestWithParam<CloseCase> {};

TEST_P(ProjectCloseTest, AsksAboutEditsAndFollowsTheAnswer) {
  const auto& c = GetParam();
  World w;
  w.run(w.controller.loadProject(std::nullopt, ProjectLoadKind::first));
  w.typeInto(0, "unsaved");
  w.run(w.controller.setProjectSavedStatus(false));
  w.screen.answers.assign(c.answers.begin(), c.answers.end());
  for (const auto& answer : c.saveDialog) {
    w.dialogs.scriptAnswer(answer ? std::optional<QString>(QString::fromStdString(w.path(answer->toStdString())))
                                  : std::nullopt);
  }
  EXPECT_EQ(w.run(w.controller.confirmSaveOnCloseEditor()), c.closes);
  ASSERT_EQ(w.screen.questions.size(), 1u);
  EXPECT_EQ(w.screen.questions[0], QString::fromUtf8("プロジェクト"));
  EXPECT_TRUE(w.screen.askingSeen);
  EXPECT_FALSE(w.controller.isAskingFileAction());
  EXPECT_EQ(std::filesystem::exists(w.path("closing.vaxoeprojx")), c.written);
  EXPECT_EQ(w.window.title(),
            c.written ? "TAVRIN2 Editor - " + QString::fromStdString(w.path("closing.vaxoeprojx")) : kNewTitle + "*");
  EXPECT_EQ(w.texts(), std::vector<std::string>{"unsaved"});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ProjectCloseTest,
    testing::Values(CloseCase{"save", {FileAction::save}, {QString("closing")}, true, true},
                    CloseCase{"save_then_cancel_dialog", {FileAction::save}, {std::nullopt}, false, false},
                    CloseCase{"discard", {FileAction::discard}, {}, true, false},
                    CloseCase{"cancel", {FileAction::cancel}, {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectControllerTest, NewAndOpenFollowTheAnswer) {
  World w;
  const auto file = w.path("other.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"bob", "other"}}));
  w.run(w.controller.loadProject(std::nullopt, ProjectLoadKind::first));
  w.typeInto(0, "draft");

  w.screen.answers = {FileAction::cancel};
  w.run(w.controller.openProject());
  EXPECT_EQ(w.texts(), std::vector<std::string>{"draft"});
  EXPECT_TRUE(w.dialogs.requests().empty()) << "a cancelled question opens no dialog";

  w.screen.answers = {FileAction::cancel};
  w.run(w.controller.newProject());
  EXPECT_EQ(w.texts(), std::vector<std::string>{"draft"});

  w.screen.answers = {FileAction::discard};
  w.dialogs.scriptAnswer(QString::fromStdString(file));
  w.run(w.controller.openProject());
  EXPECT_EQ(w.texts(), std::vector<std::string>{"other"});
  EXPECT_EQ(w.window.title(), "TAVRIN2 Editor - " + QString::fromStdString(file));

  w.run(w.controller.newProject());  // nothing edited: no question
  EXPECT_EQ(w.screen.questions.size(), 3u);
  EXPECT_EQ(w.texts(), std::vector<std::string>{""});
  EXPECT_EQ(w.window.title(), kNewTitle);
}

// The saved mark and the question follow one rule. An edit undone by hand showed "*" while nothing
// was asked; a change no edit reported (a re-analysis before an export) was asked about while the
// title was clean.
// Opens a project of one block "あ"; gives the title it shows while saved.
QString openOneBlock(World& w) {
  const auto file = w.path("p.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"alice", "あ"}}));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  return "TAVRIN2 Editor - " + QString::fromStdString(file);
}

TEST(ProjectControllerTest, AnEditUndoneByHandClearsTheMarkAndAsksNothingButAnAddedBlockDoes) {
  World w;
  const QString saved = openOneBlock(w);
  w.typeInto(0, "あい");
  w.run(w.controller.setProjectSavedStatus(false));
  EXPECT_EQ(w.window.title(), saved + "*");
  // As typing does, each keystroke reports an edit.
  w.typeInto(0, "あ");
  w.run(w.controller.setProjectSavedStatus(false));
  EXPECT_TRUE(CoreApplication::processUntil([&] { return w.window.title() == saved; }));
  EXPECT_TRUE(w.run(w.controller.confirmSaveOnCloseEditor()));
  EXPECT_TRUE(w.screen.questions.empty());
  EXPECT_FALSE(w.screen.loading);

  w.blocks.store.keyList().addNewItem("alice");
  EXPECT_FALSE(w.run(w.controller.confirmSaveOnCloseEditor()));
  EXPECT_EQ(w.screen.questions.size(), 1u);
  EXPECT_EQ(w.window.title(), saved + "*");
}

TEST(ProjectControllerTest, AChangeNoEditReportedShowsTheMarkThatTheQuestionFollows) {
  World w;
  const QString saved = openOneBlock(w);
  ASSERT_EQ(w.window.title(), saved);
  auto block = w.blocks.store.notifierOf(w.blocks.store.keys().at(0));
  block->setSliderParameter(block->state().diffSliderParameter().withVolume(0.25));
  EXPECT_TRUE(CoreApplication::processUntil([&] { return w.window.title() == saved + "*"; }));
  EXPECT_FALSE(w.run(w.controller.confirmSaveOnCloseEditor()));
  EXPECT_EQ(w.screen.questions.size(), 1u);
}

// A stored intermediate language the fake engine reads but would never write, so the saved file shows
// whether a block was written back as read or converted again.
std::string projectWithStoredForm(const std::string& stored) {
  auto json = nlohmann::ordered_json::parse(projectWith({{"alice", "あ"}}));
  json["textblocks"][0]["imkana"] = stored;
  return json.dump();
}

const std::string kStoredForm = R"({"fake":{"sentenceList":[]},"kept":true})";

struct UnchangedCase {
  const char* name;
  void (*change)(World&);
  bool keepsStoredForm;
};

void PrintTo(const UnchangedCase& c, std::ostream* out) { *out << c.name; }

class ProjectResaveTest : public ::testing::TestWithParam<UnchangedCase> {};

TEST_P(ProjectResaveTest, WritesAnUnchangedBlockBackAsRead) {
  World w;
  const auto file = w.path("p.vaxoeprojx");
  TempDir::writeFile(file, projectWithStoredForm(kStoredForm));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  GetParam().change(w);
  ASSERT_TRUE(w.run(w.controller.saveProject()));
  const auto saved = ProjectSetting::decode(TempDir::readFile(file)).textblocks.at(0);
  EXPECT_EQ(saved.imkana == kStoredForm, GetParam().keepsStoredForm) << saved.imkana;
  EXPECT_FALSE(saved.imkana.empty());
  EXPECT_EQ(saved.text, w.texts().at(0));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ProjectResaveTest,
    ::testing::Values(UnchangedCase{"left_alone", [](World&) {}, true},
                      UnchangedCase{"saved_twice", [](World& w) { w.run(w.controller.saveProject()); }, true},
                      UnchangedCase{"text_edited", [](World& w) { w.typeInto(0, "い"); }, false},
                      UnchangedCase{"text_edited_back", [](World& w) { w.typeInto(0, "い"), w.typeInto(0, "あ"); },
                                    true},
                      UnchangedCase{"slider_changed",
                                    [](World& w) {
                                      auto notifier = w.blocks.store.notifierOf(w.blocks.store.keys().at(0));
                                      notifier->setSliderParameter(
                                          notifier->state().diffSliderParameter().withVolume(0.25));
                                    },
                                    false},
                      UnchangedCase{"character_retuned",
                                    [](World& w) {
                                      const Character alice = *w.blocks.characters.characterMap().find("alice");
                                      w.blocks.characters.characterMap().set(
                                          "alice", alice.withTuning(alice.tuning().withVolume(0.5)));
                                    },
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// A large project is rebuilt with one engine request per slice of blocks, not one per block, several
// slices in flight, its blocks in the file's order; an unchanged one is written back byte for byte,
// blocks of a missing character included.
TEST(ProjectControllerTest, ALargeProjectOpensInSlicesAndIsWrittenBackUnchanged) {
  World w;
  const auto file = w.path("big.vaxoeprojx");
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<std::string> texts;
  for (int i = 0; i < 1300; ++i) {
    texts.push_back("第" + std::to_string(i) + "。");
    pairs.emplace_back(i % 7 == 3 ? "ghost" : "alice", texts.back());
  }
  ProjectSetting setting = ProjectSetting::decode(projectWith(pairs));
  std::size_t withCharacter = 0;
  for (std::size_t i = 0; i < setting.textblocks.size(); ++i) {
    setting.textblocks[i].imkana = R"({"fake":{"sentenceList":[]},"n":)" + std::to_string(i) + "}";
    if (setting.textblocks[i].character == "alice") ++withCharacter;
  }
  const std::string bytes = setting.encode();
  TempDir::writeFile(file, bytes);

  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  EXPECT_EQ(w.texts(), texts);
  std::size_t read = 0;
  for (const std::size_t n : w.blocks.engine.listReads) read += n;
  EXPECT_EQ(w.blocks.engine.listReads.size(), 6u) << "six slices";
  EXPECT_EQ(read, withCharacter) << "only blocks whose character is there are read back";
  EXPECT_FALSE(w.run(w.controller.isProjectDetailEdited()));
  EXPECT_EQ(w.controller.savedProjectSetting(), setting);

  ASSERT_TRUE(w.run(w.controller.saveProject()));
  EXPECT_EQ(TempDir::readFile(file), bytes);
}

// Fault guarded: a block whose conversion failed once kept its empty intermediate language in every
// later save.
TEST(ProjectControllerTest, AFailedConversionIsTriedAgainAtTheNextSave) {
  World w;
  const auto file = w.path("p.vaxoeprojx");
  TempDir::writeFile(file, projectWithStoredForm(kStoredForm));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  w.typeInto(0, "い");
  w.blocks.engine.failConversion = true;
  ASSERT_TRUE(w.run(w.controller.saveProject()));
  EXPECT_EQ(ProjectSetting::decode(TempDir::readFile(file)).textblocks.at(0).imkana, "");
  w.blocks.engine.failConversion = false;
  ASSERT_TRUE(w.run(w.controller.saveProject()));
  EXPECT_NE(ProjectSetting::decode(TempDir::readFile(file)).textblocks.at(0).imkana, "");
}

// Fault guarded: a block whose intermediate language did not read back at the open, while its
// character is installed, had its absolute volume of 1.5 taken as a difference and saved as 3.0.
TEST(ProjectControllerTest, ABlockWhoseTuningDidNotReadBackKeepsItsSlidersThroughASave) {
  World w;
  const auto file = w.path("p.vaxoeprojx");
  const std::string bytes = projectWithStoredForm("not stored language");
  TempDir::writeFile(file, bytes);
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  ASSERT_EQ(w.texts(), std::vector<std::string>{"あ"});

  ASSERT_TRUE(w.run(w.controller.saveProject()));
  const auto saved = ProjectSetting::decode(TempDir::readFile(file)).textblocks.at(0);
  EXPECT_DOUBLE_EQ(saved.tuning.slider.volume(), 1.5);
  EXPECT_EQ(saved.imkana, "not stored language");
}

// Fault guarded: a reload after dictionaries were dropped read the file again and silently dropped
// the edits made since the last save.
TEST(ProjectControllerTest, AReloadAsksBeforeDroppingEdits) {
  World w;
  const auto file = w.path("p.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"alice", "saved"}}));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  w.typeInto(0, "edited");

  w.screen.answers = {FileAction::cancel};
  w.run(w.controller.reloadProject());
  EXPECT_EQ(w.screen.questions.size(), 1u);
  EXPECT_EQ(w.texts(), std::vector<std::string>{"edited"});

  w.screen.answers = {FileAction::save};
  w.run(w.controller.reloadProject());
  EXPECT_EQ(w.texts(), std::vector<std::string>{"edited"});
  EXPECT_EQ(ProjectSetting::decode(TempDir::readFile(file)).textblocks[0].text, "edited");

  w.run(w.controller.reloadProject());  // nothing edited: reloads without a question
  EXPECT_EQ(w.screen.questions.size(), 2u);
}

TEST(ProjectControllerTest, ASaveInExportedProjectKeepsItsRelativePaths) {
  World w;
  const auto file = w.path("exported/p.vaxoeprojx");
  TempDir::writeFile(
      file,
      projectWith(
          {{"alice", "x"}},
          R"(,"vpcx":{"path":"2.0/characters.vpcx"},"wdic":{"path":"2.0/UserDic/WordDictionaries/my%20words.wdic"},"pdic":{"path":"2.0/UserDic/PhraseDictionaries/user.pdic"},"sdic":{"path":"2.0/UserDic/SymbolDictionaries/user.sdic"})"));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  EXPECT_TRUE(w.controller.isExportedProject());
  EXPECT_EQ(w.dictionaries.loadedAbsolutePath(Kind::word),
            w.path("exported/2.0/UserDic/WordDictionaries/my words.wdic"));
  EXPECT_FALSE(w.controller.savedProjectSetting().wdic.path) << "the saved record is the plain gather";

  w.typeInto(0, "y");
  EXPECT_TRUE(w.run(w.controller.saveProject()));
  const auto saved = ProjectSetting::decode(TempDir::readFile(file));
  EXPECT_EQ(saved.vpcx.path, "2.0/characters.vpcx");
  EXPECT_EQ(saved.wdic.path, "2.0/UserDic/WordDictionaries/my words.wdic");
  EXPECT_EQ(saved.pdic.path, "2.0/UserDic/PhraseDictionaries/user.pdic");
  EXPECT_EQ(saved.sdic.path, "2.0/UserDic/SymbolDictionaries/user.sdic");
  EXPECT_NE(TempDir::readFile(file).find("my%20words.wdic"), std::string::npos);
}

struct DictionaryPathCase {
  const char* name;
  const char* stored;
  bool accepted;
};

void PrintTo(const DictionaryPathCase& c, std::ostream* out) { *out << c.name; }

class ProjectDictionaryPathTest : public testing::TestWithParam<DictionaryPathCase> {};

// Fault guarded: a received project could name any absolute file, or a relative one leaving its
// folder, as its dictionary, and the editor would create or write over that file.
TEST_P(ProjectDictionaryPathTest, UsesOnlyDictionaryFilesInsideTheProjectFolder) {
  const auto& c = GetParam();
  World w;
  const auto file = w.path("received/p.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"alice", "x"}}, std::string(R"(,"wdic":{"path":")") + c.stored + "\"}"));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  const std::string expected = c.accepted ? std::string(c.stored) : "/settings/user.wdic";
  EXPECT_EQ(w.dictionaries.loadedPath(Kind::word), expected);
  EXPECT_EQ(w.blocks.log.containsText("is not a .wdic file inside the project folder"), !c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectDictionaryPathTest,
                         testing::Values(DictionaryPathCase{"relative_inside", "dic/user.wdic", true},
                                         DictionaryPathCase{"absolute_other_file", "file:///etc/passwd", false},
                                         DictionaryPathCase{"relative_escaping", "../../outside/user.wdic", false},
                                         DictionaryPathCase{"inside_then_out", "dic/../../user.wdic", false},
                                         DictionaryPathCase{"wrong_extension", "dic/notes.txt", false},
                                         DictionaryPathCase{"extension_only", ".wdic", false},
                                         DictionaryPathCase{"into_a_folder", "dic/x.wdic/..", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectControllerTest, AnAbsoluteDictionaryOfTheRightKindIsUsed) {
  World w;
  const auto file = w.path("p.vaxoeprojx");
  TempDir::writeFile(file, projectWith({{"alice", "x"}}, R"(,"pdic":{"path":"file:///shared/team.pdic"})"));
  w.run(w.controller.loadProject(file, ProjectLoadKind::first));
  EXPECT_EQ(w.dictionaries.loadedPath(Kind::phrase), "/shared/team.pdic");
}

// Fault guarded: dictionary paths were compared as recorded, so a second exported project in another
// folder, recording the same relative text, kept the first one's files and edits went there.
TEST(ProjectControllerTest, ASecondExportedProjectLoadsItsOwnDictionaries) {
  World w;
  const std::string paths =
      R"(,"vpcx":{"path":"2.0/characters.vpcx"},"wdic":{"path":"2.0/u.wdic"},"pdic":{"path":"2.0/u.pdic"},"sdic":{"path":"2.0/u.sdic"})";
  TempDir::writeFile(w.path("one/p.vaxoeprojx"), projectWith({{"alice", "1"}}, paths));
  TempDir::writeFile(w.path("two/p.vaxoeprojx"), projectWith({{"alice", "2"}}, paths));
  w.run(w.controller.loadProject(w.path("one/p.vaxoeprojx"), ProjectLoadKind::first));
  ASSERT_EQ(w.dictionaries.loads.size(), 3u);
  w.run(w.controller.loadProject(w.path("two/p.vaxoeprojx")));
  EXPECT_EQ(w.dictionaries.loads.size(), 6u);
  EXPECT_EQ(w.dictionaries.loadedAbsolutePath(Kind::word), w.path("two/2.0/u.wdic"));
  EXPECT_EQ(w.dictionaries.loadedAbsolutePath(Kind::symbolPause), w.path("two/2.0/u.sdic"));
  // The same project again loads nothing.
  w.run(w.controller.loadProject(w.path("two/p.vaxoeprojx")));
  EXPECT_EQ(w.dictionaries.loads.size(), 6u);
}

TEST(ProjectControllerTest, ADialogWithoutItsScreenFailsTheLoad) {
  World w;
  w.screen.mounted = false;
  EXPECT_THROW(w.run(w.controller.loadProject(w.path("gone.vaxoeprojx"))), AppError);
  EXPECT_FALSE(w.screen.loading);
}

TEST(ProjectControllerTest, OnlyTheProductTypesWriteBlocks) {
  World w;
  ProjectController tool(ProjectController::Services{w.blocks.log, w.screen, w.window, w.dialogs, w.blocks.store,
                                                     w.blocks.characters, w.blocks.engine, w.dictionaries,
                                                     [&](const std::string&, const std::string& stored) {
                                                       return std::make_unique<FakeCharacterFile>(
                                                           w.characterLog, w.blocks.characters, stored);
                                                     },
                                                     [] { return std::chrono::system_clock::now(); }},
                         ProjectController::Config{AppType::tuningTool, "vaxoeprojx"});
  w.run(w.controller.loadProject(std::nullopt, ProjectLoadKind::first));
  EXPECT_EQ(w.run(w.controller.gatherProjectSettingData()).textblocks.size(), 1u);
  EXPECT_EQ(w.run(tool.gatherProjectSettingData()), ProjectSetting::empty());
  EXPECT_EQ(tool.windowTitle(), QString::fromUtf8("TAVRIN2 Editor - (新規プロジェクト)"));
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// A project exported as a folder opens there as an exported project: its characters and
// dictionaries come from the copies beside it, found by their relative paths.
TEST(ProjectControllerTest, AnExportedFolderReopensWithItsCopiedCharactersAndDictionaries) {
  World w;
  const auto source = w.dir / "source";
  TempDir::writeFile(source / "mine.vpcx", "characters");
  for (const char* name : {"mine.wdic", "mine.pdic", "mine.sdic"}) TempDir::writeFile(source / name, name);
  const std::string extra = ",\"vpcx\":{\"path\":\"file://" + (source / "mine.vpcx").string() +
                            "\"},\"wdic\":{\"path\":\"file://" + (source / "mine.wdic").string() +
                            "\"},\"pdic\":{\"path\":\"file://" + (source / "mine.pdic").string() +
                            "\"},\"sdic\":{\"path\":\"file://" + (source / "mine.sdic").string() + "\"}";
  TempDir::writeFile(source / "scene.vaxoeprojx", projectWith({{"alice", "一つ目。"}, {"bob", "二つ目"}}, extra));
  w.run(w.controller.loadProject((source / "scene.vaxoeprojx").string(), ProjectLoadKind::first));
  ASSERT_EQ(w.dictionaries.loadedAbsolute[Kind::phrase], (source / "mine.pdic").string());

  CommandBusyFlag busy;
  ProjectFolderExport exporter(
      {busy, w.blocks.log, [&w] { return w.controller.characterSettings(); },
       [&w] { return w.controller.projectFilePath(); }, [&w]() -> ProjectDictionaries* { return &w.dictionaries; }},
      AppType::tavrin);
  const auto paths = ProjectFolderLayout::relativePaths(
      AppType::tavrin, {w.controller.characterSettings()->settingFilePath(), w.dictionaries.loadedPath(Kind::word),
                        w.dictionaries.loadedPath(Kind::phrase), w.dictionaries.loadedPath(Kind::symbolPause)});
  const ProjectSetting record = w.run(w.controller.gatherProjectSettingData(paths));
  const auto target = w.dir / "moved" / "scene";
  ASSERT_EQ(w.run(exporter.exportProjectFolder(target, record, "scene.vaxoeprojx")),
            ExportProjectFolderErrorCode::success);
  EXPECT_EQ(w.controller.currentProjectFilePath(), (source / "scene.vaxoeprojx").string())
      << "the open project stays as it was";

  // The folder is moved before it is opened.
  std::filesystem::rename(w.dir / "moved", w.dir / "elsewhere");
  const auto moved = w.dir / "elsewhere" / "scene";
  w.run(w.controller.loadProject((moved / "scene.vaxoeprojx").string()));
  EXPECT_TRUE(w.screen.failures.empty());
  EXPECT_TRUE(w.controller.isExportedProject());
  EXPECT_EQ(w.controller.characterSettings()->userPath(), "2.0/mine.vpcx");
  EXPECT_EQ(w.texts(), (std::vector<std::string>{"一つ目。", "二つ目"}));
  EXPECT_EQ(w.dictionaries.loadedPath(Kind::word), "2.0/UserDic/WordDictionaries/mine.wdic");
  ASSERT_TRUE(CoreApplication::processUntil(
      [&] { return w.dictionaries.loadedAbsolute[Kind::symbolPause] != (source / "mine.sdic").string(); }));
  for (auto [kind, file] : {std::pair{Kind::word, "mine.wdic"}, std::pair{Kind::phrase, "mine.pdic"},
                            std::pair{Kind::symbolPause, "mine.sdic"}}) {
    const std::string absolute = w.dictionaries.loadedAbsolute[kind];
    EXPECT_TRUE(absolute.starts_with(moved.string())) << absolute;
    EXPECT_EQ(TempDir::readFile(absolute), file);
  }
  EXPECT_EQ(TempDir::readFile(moved / "2.0" / "mine.vpcx"), "characters");
}

}  // namespace
}  // namespace tavrin
