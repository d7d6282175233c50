#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoro/QCoroTask>

#include "app_model/app_model_dictionary.h"
#include "app_model/internal/dictionary_folder_copy.h"
#include "app_model_fakes.h"
#include "core/l10n/app_localizations_ja.h"
#include "core/paths/app_various_path.h"
#include "platform/registry.h"
#include "support/core_application.h"
#include "support/temp_dir.h"
#include "voice/file_info_key_source.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using app_model_internal::copyFolderReplacing;
using app_model_internal::FolderCopyOutcome;

// Dropping dictionary folders on the window, against an installed "standard" language folder.
class DictionaryDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::CoreApplication::ensure();
    AppVariousPath::init(test::FolderPathService(dir.path()));
    installed = makeLang(AppVariousPath::langDir(), "standard", "installed");
    dictionary = std::make_unique<AppModelDictionary>(
        AppModelDictionary::Services{engine, log, project, keys, alerts, texts, loaded});
    const std::vector<std::string> folders{installed.string()};
    QCoro::waitFor(dictionary->loadLangDictionaries(QCoro::waitFor(dictionary->genLangAssets(folders))));
  }
  void TearDown() override { Registry::reset(); }

  static fs::path makeLang(const fs::path& parent, const std::string& name, const std::string& marker) {
    fs::create_directories(parent / name);
    test::TempDir::writeFile(parent / name / (name + ".vaxoldic"), "{}");
    test::TempDir::writeFile(parent / name / "marker", marker);
    return parent / name;
  }
  void drop(std::vector<fs::path> paths) { QCoro::waitFor(dictionary->onSystemDictionaryDropped(std::move(paths))); }
  std::string installedMarker() const { return test::TempDir::readFile(installed / "marker"); }

  test::TempDir dir;
  fs::path installed;
  test::Trace trace;
  test::TraceLog log{trace};
  test::FakeAppEngine engine{trace};
  test::FakeAlerts alerts{trace};
  test::FakeProject project;
  FileInfoKeySource keys{TAVRIN_TEST_VOICE_INFO_KEY_FILE};
  AppLocalizationsJa texts;
  LoadedDicNameListNotifier loaded;
  std::unique_ptr<AppModelDictionary> dictionary;
};

TEST_F(DictionaryDropTest, ADroppedLanguageFolderReplacesTheInstalledCopyAndIsLoadedAgain) {
  const fs::path dropped = makeLang(dir.path() / "download", "standard", "new");
  trace.clear();
  drop({dropped});
  EXPECT_EQ(installedMarker(), "new");
  EXPECT_TRUE(test::inOrder(trace, {"engine.unloadSystemDic standard", "engine.loadLangDic standard"}));
  EXPECT_TRUE(dictionary->langDictionaryManager().langAssetManager().contains("standard"));
  // No sibling of the copy is left behind.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(AppVariousPath::langDir())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"standard"});
}

// Guards the fault where the destination was deleted before copying: dropping the installed
// folder itself (or a folder inside it) destroyed it.
TEST_F(DictionaryDropTest, TheInstalledFolderOrOneInsideItIsRefusedAndKept) {
  const fs::path inside = makeLang(installed / "backup", "standard", "inside");
  for (const fs::path& dropped : {installed, inside}) {
    alerts.errors.clear();
    drop({dropped});
    EXPECT_EQ(installedMarker(), "installed") << dropped;
    EXPECT_EQ(alerts.errors.size(), 1u) << dropped;
  }
  EXPECT_TRUE(dictionary->langDictionaryManager().langAssetManager().contains("standard"));
  std::string error;
  EXPECT_EQ(copyFolderReplacing(installed, installed / "nested", error), FolderCopyOutcome::overlapping);
  EXPECT_EQ(copyFolderReplacing(dir.path(), installed, error), FolderCopyOutcome::overlapping);
}

// Guards the fault where a failed copy left the dictionary deleted and unloaded.
TEST_F(DictionaryDropTest, AFailedCopyLeavesTheInstalledDictionaryInPlaceAndLoaded) {
  const fs::path dropped = makeLang(dir.path() / "download", "standard", "new");
  // A named pipe is no file a folder copy can take: the copy fails part of the way through.
  ASSERT_EQ(::mkfifo((dropped / "pipe").c_str(), 0600), 0);
  trace.clear();
  drop({dropped});
  EXPECT_EQ(installedMarker(), "installed");
  EXPECT_FALSE(test::inOrder(trace, {"engine.unloadSystemDic standard"}));
  EXPECT_TRUE(dictionary->langDictionaryManager().langAssetManager().contains("standard"));
  EXPECT_TRUE(log.containsText(LogSink::Level::error, "Failed to copy"));
}

TEST_F(DictionaryDropTest, AFileOrAMissingFolderInstallsNothing) {
  test::TempDir::writeFile(dir.path() / "note.txt", "x");
  trace.clear();
  drop({dir.path() / "note.txt", dir.path() / "gone"});
  EXPECT_TRUE(log.containsText(LogSink::Level::warning, "note.txt.vaxoldic が存在していません"));
  EXPECT_FALSE(test::inOrder(trace, {"engine.load"}));
  EXPECT_EQ(installedMarker(), "installed");
}

}  // namespace
}  // namespace tavrin
