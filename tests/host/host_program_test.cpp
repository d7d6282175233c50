// The real tavrin2 program with libApp.so, started as a process (offscreen) and driven through its
// test control (TAVRIN_TEST_CONTROL=1).
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <memory>

#include "support/core_application.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

// Only ends a hung test; no result depends on it.
constexpr int kHangGuardMs = 60000;

class Editor {
 public:
  Editor(const std::filesystem::path& home, const QStringList& extraEnvironment = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TAVRIN_TEST_CONTROL"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((home / "run").string()));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((home / "data").string()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
    for (const QString& entry : extraEnvironment) {
      environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    process_.setProcessEnvironment(environment);
    process_.setProgram(QStringLiteral(TAVRIN2_PROGRAM));
  }

  void setArguments(const QStringList& arguments) { process_.setArguments(arguments); }

  void start() {
    process_.start();
    ASSERT_TRUE(process_.waitForStarted(kHangGuardMs));
  }

  // Reads output until `line` arrives; false when the program ends first.
  bool waitForLine(const QString& line) {
    const QDeadlineTimer deadline(kHangGuardMs);
    while (!deadline.hasExpired()) {
      while (process_.canReadLine()) {
        const QString read = QString::fromUtf8(process_.readLine()).trimmed();
        lines_.append(read);
        if (read == line || (line.endsWith(QLatin1Char(':')) && read.startsWith(line))) return true;
      }
      if (process_.state() == QProcess::NotRunning) return false;
      process_.waitForReadyRead(100);
    }
    return false;
  }

  void send(const QString& command) { process_.write((command + QLatin1Char('\n')).toUtf8()); }

  // The exit code, or -1 when it crashed or did not end.
  int waitForExit() {
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(kHangGuardMs)) return -1;
    lines_ += QString::fromUtf8(process_.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

  const QStringList& lines() const { return lines_; }
  QString errors() { return QString::fromUtf8(process_.readAllStandardError()); }

  ~Editor() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }

 private:
  QProcess process_;
  QStringList lines_;
};

class HostProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    test::CoreApplication::ensure();
    std::filesystem::create_directories(home.path() / "run");
    std::filesystem::permissions(home.path() / "run", std::filesystem::perms::owner_all);
    // The editor starts its engine at once: each run gets the stand-ins in its own folders.
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((home.path() / "data").string()));
    install.setProcessEnvironment(environment);
    install.start(QStringLiteral("bash"), {QStringLiteral(TAVRIN_INSTALL_STANDINS), QStringLiteral(TAVRIN_BUILD_DIR)});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
  }

  std::string log() const { return test::TempDir::readFile(home.path() / "data/Vaxo/TAVRIN2 Editor/app.log"); }

  test::TempDir home;
};

TEST_F(HostProgramTest, OpensTheWindowAndClosingItEndsWithZero) {
  Editor editor(home.path());
  editor.start();
  ASSERT_TRUE(editor.waitForLine(QStringLiteral("first-frame"))) << editor.errors().toStdString();
  ASSERT_TRUE(editor.waitForLine(QStringLiteral("main-page"))) << editor.errors().toStdString();
  editor.send(QStringLiteral("windows"));
  ASSERT_TRUE(editor.waitForLine(QStringLiteral("windows:")));
  EXPECT_EQ(editor.lines().last(), QStringLiteral("windows:HostMainWindow"));
  editor.send(QStringLiteral("close"));
  EXPECT_EQ(editor.waitForExit(), 0);
  // The log is made at every start, emptied each time.
  EXPECT_TRUE(std::filesystem::is_regular_file(home.path() / "data/Vaxo/TAVRIN2 Editor/app.log"));
}

TEST_F(HostProgramTest, ASecondLaunchEndsAtOnceWithZeroAndLeavesTheFirstRunning) {
  Editor first(home.path());
  first.start();
  ASSERT_TRUE(first.waitForLine(QStringLiteral("first-frame")));

  Editor second(home.path());
  second.start();
  EXPECT_EQ(second.waitForExit(), 0);
  EXPECT_FALSE(second.lines().contains(QStringLiteral("first-frame")));

  first.send(QStringLiteral("windows"));
  EXPECT_TRUE(first.waitForLine(QStringLiteral("windows:")));
  ASSERT_TRUE(first.lines().contains(QStringLiteral("main-page")) || first.waitForLine(QStringLiteral("main-page")));
  first.send(QStringLiteral("close"));
  EXPECT_EQ(first.waitForExit(), 0);
}

// Guards against two launches at the same moment both quitting, or both staying.
TEST_F(HostProgramTest, OfTwoLaunchesAtTheSameMomentExactlyOneShowsItsWindow) {
  Editor one(home.path());
  Editor two(home.path());
  one.start();
  two.start();
  const bool oneShown = one.waitForLine(QStringLiteral("first-frame"));
  const bool twoShown = two.waitForLine(QStringLiteral("first-frame"));
  EXPECT_NE(oneShown, twoShown);
  Editor& running = oneShown ? one : two;
  Editor& refused = oneShown ? two : one;
  EXPECT_EQ(refused.waitForExit(), 0);
  // A close while the start-up runs is ignored: close once the main editor shows.
  ASSERT_TRUE(running.lines().contains(QStringLiteral("main-page")) ||
              running.waitForLine(QStringLiteral("main-page")));
  running.send(QStringLiteral("close"));
  EXPECT_EQ(running.waitForExit(), 0);
}

TEST_F(HostProgramTest, AStartUpErrorShowsTheFatalDialogLogsTheErrorAndQuitEndsWithOne) {
  Editor editor(home.path(), {QStringLiteral("TAVRIN_TEST_FAIL_AT_START=1")});
  editor.start();
  ASSERT_TRUE(editor.waitForLine(QStringLiteral("first-frame")));
  // The error arrives from the start-up task once the loop runs; ask until its dialog is there.
  bool dialogShown = false;
  for (int attempt = 0; attempt < 100 && !dialogShown; ++attempt) {
    editor.send(QStringLiteral("windows"));
    ASSERT_TRUE(editor.waitForLine(QStringLiteral("windows:")));
    dialogShown = editor.lines().last().contains(QStringLiteral("FatalErrorDialog"));
  }
  ASSERT_TRUE(dialogShown);
  EXPECT_NE(log().find("The start-up failed on purpose"), std::string::npos) << log();

  editor.send(QStringLiteral("click FatalErrorQuit"));
  EXPECT_EQ(editor.waitForExit(), 1);
}

TEST_F(HostProgramTest, HelpPrintsTheUsageAndEndsWithZeroWithoutAWindow) {
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    Editor editor(home.path());
    editor.setArguments({QString::fromLatin1(option)});
    editor.start();
    EXPECT_EQ(editor.waitForExit(), 0);
    ASSERT_FALSE(editor.lines().isEmpty());
    EXPECT_TRUE(editor.lines().first().startsWith(QStringLiteral("Usage: tavrin2 [PROJECT_FILE]")))
        << editor.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(editor.lines().contains(QStringLiteral("first-frame")));
  }
}

// A project path that cannot be opened is told in the failure dialog, over the loading page, and
// the editor starts with a new project; it never reaches the fatal-error dialog.
TEST_F(HostProgramTest, AStartPathThatCannotBeOpenedIsToldAndANewProjectStarts) {
  std::filesystem::create_directories(home.path() / "a folder.vaxoeprojx");
  test::TempDir::writeFile(home.path() / "broken.vaxoeprojx", "{\"version\": ");
  for (const std::string name : {"missing.vaxoeprojx", "a folder.vaxoeprojx", "broken.vaxoeprojx"}) {
    SCOPED_TRACE(name);
    Editor editor(home.path());
    editor.setArguments({QString::fromStdString((home.path() / name).string())});
    editor.start();
    ASSERT_TRUE(editor.waitForLine(QStringLiteral("first-frame"))) << editor.errors().toStdString();
    const QDeadlineTimer deadline(kHangGuardMs);
    while (!editor.lines().contains(QStringLiteral("main-page")) && !deadline.hasExpired()) {
      // Answers the failure dialog once it is there; "windows" marks the end of each round.
      editor.send(QStringLiteral("click failureDialogOkButton"));
      editor.send(QStringLiteral("windows"));
      ASSERT_TRUE(editor.waitForLine(QStringLiteral("windows:"))) << editor.errors().toStdString();
      ASSERT_FALSE(editor.lines().last().contains(QStringLiteral("FatalErrorDialog")));
    }
    ASSERT_TRUE(editor.lines().contains(QStringLiteral("main-page")));
    EXPECT_NE(log().find(name), std::string::npos) << log();
    editor.send(QStringLiteral("close"));
    EXPECT_EQ(editor.waitForExit(), 0);
  }
}

}  // namespace
}  // namespace tavrin
