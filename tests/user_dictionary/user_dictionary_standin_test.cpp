// User dictionaries reaching the stand-in engine end to end: the managers write and register the files
// through the real engine operator and worker, and the analysis of a text changes accordingly.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/operator/engine_operator.h"
#include "platform/qt_clock.h"
#include "support/core_application.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/standin_fixture.h"
#include "support/started_task.h"
#include "support/temp_dir.h"
#include "user_dictionary/operator_user_dictionary_engine.h"
#include "user_dictionary/user_dictionaries_manager.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::CoreApplication;
using R = UserDicOperationResult;
using Json = nlohmann::ordered_json;

class NoProject : public ProjectFilePathSource {
 public:
  std::optional<fs::path> projectFilePath() const override { return std::nullopt; }
};

// Phrases as "モーラ'…" (the apostrophe after the accent nucleus), a pause as "[msec]", phrases
// separated by blanks, sentences by " / ".
std::string render(const TuningData& tuning) {
  std::string out;
  for (const auto& sentence : tuning.sentenceList()) {
    if (!out.empty()) out += " / ";
    std::string phrases;
    for (const auto& phrase : sentence.accentList()) {
      if (!phrases.empty()) phrases += " ";
      int position = 0;
      for (const auto& mora : phrase.moraList()) {
        phrases += mora.mora();
        if (++position == phrase.accentDown()) phrases += "'";
      }
      if (phrase.pause().type() != PauseTypeEnum::none) phrases += "[" + std::to_string(phrase.pause().msec()) + "]";
    }
    out += phrases;
  }
  return out;
}

// A phrase sentence over the given morae, one accent phrase falling after its first mora.
Json phraseSentence(const std::vector<std::string>& morae) {
  Json timeline = Json::array();
  for (const auto& mora : morae) timeline.push_back(Json{{"type", "mora"}, {"mora", mora}, {"devoice", "auto"}});
  timeline.push_back(Json{{"type", "pause"}, {"pause", "eos"}});
  return Json{{"bos", "S"},
              {"eos", "F"},
              {"timeline", timeline},
              {"accents", Json::array({Json{{"begin", 0}, {"accentUp", 1}, {"accentDown", 1}, {"bound", "|0"}}})},
              {"controls", Json::array()}};
}

class UserDictionaryStandinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(test::StandinFixture::kSystemDictionary)) GTEST_SKIP() << "no system analysis dictionary";
    CoreApplication::ensure();
    op = std::make_unique<EngineOperator>(engineLog, settings, TAVRIN_STANDIN_ENGINE_PATH, clock);
    ASSERT_TRUE(test::StandinFixture::start(*op, dir.path(), "voiceA", 22050));
    engine = std::make_unique<OperatorUserDictionaryEngine>(*op);
    writer = std::make_unique<DictionaryWriter>(*engine);
    set = std::make_unique<UserDictionariesManager>(*engine, *writer, log, project, dir / "bin");
  }

  void TearDown() override {
    set.reset();
    if (op) test::runToEnd(op->dispose());
  }

  std::string analyse(const std::string& text) {
    const auto tuning = test::runToEnd(op->textToTuningData(character, text));
    if (!tuning) throw std::runtime_error("no analysis");
    return render(*tuning);
  }

  static WordEntry word(const std::string& headline, const std::string& reading, const std::string& accent) {
    auto made = WordEntry::fromStrings(accent, headline, "1", "名詞-固有名詞-一般", reading);
    if (!made.ok()) throw std::invalid_argument(made.error);
    return *made.entry;
  }

  // Appends the word to the file of `manager` and registers the file again.
  void addWord(WordDictionaryManager& manager, const WordEntry& entry) {
    ASSERT_NE(manager.dictionary(), nullptr);
    ASSERT_EQ(test::runToEnd(manager.dictionary()->editLine(std::nullopt, entry)).result, R::success);
    ASSERT_EQ(test::runToEnd(manager.reload()), R::success);
  }

  test::TempDir dir;
  std::shared_ptr<test::RecordingLog> engineLog = std::make_shared<test::RecordingLog>();
  std::shared_ptr<test::FixedEngineSettings> settings = std::make_shared<test::FixedEngineSettings>();
  QtClock clock;
  std::unique_ptr<EngineOperator> op;
  std::unique_ptr<OperatorUserDictionaryEngine> engine;
  std::unique_ptr<DictionaryWriter> writer;
  test::SilentLog log;
  NoProject project;
  std::unique_ptr<UserDictionariesManager> set;
  const EngineCharacter character =
      EngineCharacter{.voiceKey = "voiceA", .vaxovdicKey = "voiceA", .vaxoldicKey = "standard", .sampleRate = 22050};
};

TEST_F(UserDictionaryStandinTest, ARegisteredWordGivesItsReadingAndAccentUntilUnloaded) {
  auto& words = set->wordDictionaryManager();
  const fs::path file = dir / "UserDic" / "user.wdic";
  const std::string text = "漆黒丸に会う";
  const std::string before = analyse(text);

  ASSERT_EQ(test::runToEnd(words.load(file)), R::successCreated);
  addWord(words, word("漆黒丸", "ヌバタマル", "2-5:*"));
  const std::string with = analyse(text);
  EXPECT_NE(with, before);
  EXPECT_EQ(with.substr(0, std::string("ヌバ'タマル").size()), "ヌバ'タマル") << with;

  // The engine holds it under the file's path: a second registration is refused, an unknown key is not held.
  EXPECT_EQ(test::runToEnd(
                op->loadUserDic(file.string(), file.string(), UserDictionaryTypeEnum::word, (dir / "bin").string())),
            TesmoErrorCode::alreadyLoaded);
  EXPECT_EQ(test::runToEnd(op->unloadUserDic((dir / "unknown.wdic").string(), UserDictionaryTypeEnum::word)),
            TesmoErrorCode::noLoaded);

  EXPECT_EQ(test::runToEnd(words.unload(file)), R::success);
  EXPECT_EQ(analyse(text), before);
  EXPECT_EQ(test::runToEnd(words.unload(file)), R::failureNotExist);
}

// The compiled dictionaries of all word files share one folder: each must keep its own compiled file,
// or registering the second would change what the first one holds.
TEST_F(UserDictionaryStandinTest, TwoWordFilesCompiledIntoOneFolderBothTakeEffect) {
  auto& words = set->wordDictionaryManager();
  const UserDictionaryPathResolver resolver(project);
  WordDictionaryManager other(*engine, *writer, resolver, dir / "bin");
  ASSERT_EQ(test::runToEnd(words.load(dir / "a.wdic")), R::successCreated);
  addWord(words, word("漆黒丸", "ヌバタマル", "2-5:*"));
  ASSERT_EQ(test::runToEnd(other.load(dir / "b.wdic")), R::successCreated);
  addWord(other, word("紺碧丸", "アオミドリ", "0-5:*"));
  const std::string result = analyse("漆黒丸と紺碧丸");
  EXPECT_NE(result.find("ヌバ'タマル"), std::string::npos) << result;
  EXPECT_NE(result.find("アオミドリ"), std::string::npos) << result;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "bin"), fs::directory_iterator()), 2);
}

TEST_F(UserDictionaryStandinTest, APhraseReplacesItsKeywordOnlyWhereItStandsAsAWord) {
  auto& phrases = set->phraseDictionaryManager();
  const fs::path file = dir / "user.pdic";
  const std::string standalone = "京に行く";
  const std::string inside = "東京に行く";
  const std::string standaloneBefore = analyse(standalone);
  const std::string insideBefore = analyse(inside);

  ASSERT_EQ(test::runToEnd(phrases.load(file)), R::successCreated);
  ASSERT_EQ(test::runToEnd(phrases.dictionary()->editElement(std::nullopt,
                                                             PhraseEntry(-1, "京", phraseSentence({"ミ", "ヤ", "コ"}))))
                .result,
            R::success);
  ASSERT_EQ(test::runToEnd(phrases.reload()), R::success);
  ASSERT_EQ(phrases.phraseEntries().size(), 1u);
  EXPECT_EQ(phrases.phraseEntries()[0].headline, "京");

  const std::string replaced = analyse(standalone);
  EXPECT_NE(replaced, standaloneBefore);
  EXPECT_EQ(replaced.substr(0, std::string("ミ'ヤコ").size()), "ミ'ヤコ") << replaced;
  EXPECT_EQ(analyse(inside), insideBefore) << "a phrase matches at word boundaries only";

  EXPECT_EQ(test::runToEnd(op->loadUserDic(file.string(), file.string(), UserDictionaryTypeEnum::phrase)),
            TesmoErrorCode::alreadyLoaded);
  EXPECT_EQ(test::runToEnd(phrases.unload(file)), R::success);
  EXPECT_EQ(analyse(standalone), standaloneBefore);
  EXPECT_EQ(test::runToEnd(op->unloadUserDic(file.string(), UserDictionaryTypeEnum::phrase)), TesmoErrorCode::noLoaded);
}

TEST_F(UserDictionaryStandinTest, ASymbolPauseSetsThePauseAtItsSymbolAnywhere) {
  auto& symbols = set->symbolPauseDictionaryManager();
  const fs::path file = dir / "user.sdic";
  const std::string text = "今日は☆晴れ";
  const std::string before = analyse(text);

  ASSERT_EQ(test::runToEnd(symbols.load(file)), R::successCreated);
  ASSERT_EQ(
      test::runToEnd(symbols.dictionary()->editElement(std::nullopt, SymbolPauseEntry::make(-1, "☆", 350))).result,
      R::success);
  const auto read = test::runToEnd(symbols.readContents());
  ASSERT_EQ(read.result, R::success);
  ASSERT_EQ(read.entryList.size(), 1u);
  EXPECT_EQ(read.entryList[0].pauseLength, 350);

  const std::string with = analyse(text);
  EXPECT_NE(with, before);
  EXPECT_NE(with.find("[350]"), std::string::npos) << with;

  EXPECT_EQ(test::runToEnd(op->loadUserDic(file.string(), file.string(), UserDictionaryTypeEnum::symbolPause)),
            TesmoErrorCode::alreadyLoaded);
  EXPECT_EQ(test::runToEnd(symbols.unload(file)), R::success);
  EXPECT_EQ(analyse(text), before);
  EXPECT_EQ(test::runToEnd(op->unloadUserDic(file.string(), UserDictionaryTypeEnum::symbolPause)),
            TesmoErrorCode::noLoaded);
}

}  // namespace
}  // namespace tavrin
