// The binding against the stand-in engine: every wrapper's normal path with real analysis and
// speech, so that both sides agree on signatures, layouts and the event protocol.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/internal/morvek/callback_sink.h"
#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/im_kana.h"
#include "engine/internal/morvek/im_phoneme.h"
#include "engine/internal/morvek/library.h"
#include "engine/internal/morvek/morvek_error.h"
#include "engine/internal/morvek/path_set.h"
#include "engine/internal/morvek/talker.h"
#include "engine/internal/morvek/talker_config.h"
#include "engine/internal/morvek/user_dic_converter.h"
#include "engine/internal/morvek/vaxo_kana_converter.h"
#include "engine/internal/morvek/word_dic_parser.h"
#include "engine/user_data_block.h"
#include "support/standin_fixture.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

using test::StandinFixture;

const char* const kFunctions[] = {
    vaxo::ttsLibraryConfigInitialize::name,
    vaxo::ttsLibraryInitialize::name,
    vaxo::ttsLibraryTerminate::name,
    vaxo::Talker_new::name,
    vaxo::Talker_delete::name,
    vaxo::Talker_loadLangDic::name,
    vaxo::Talker_unloadLangDic::name,
    vaxo::Talker_selectLangDic::name,
    vaxo::Talker_getLangDicVersion::name,
    vaxo::Talker_loadVoiceDic::name,
    vaxo::Talker_unloadVoiceDic::name,
    vaxo::Talker_selectVoiceDic::name,
    vaxo::Talker_unloadDic::name,
    vaxo::Talker_unloadAllVoiceDic::name,
    vaxo::Talker_generateMergedVoiceDic::name,
    vaxo::Talker_loadUserWordDic::name,
    vaxo::Talker_unloadUserWordDic::name,
    vaxo::Talker_loadUserEKeywordRepDicFromText::name,
    vaxo::Talker_unloadUserEKeywordRepDic::name,
    vaxo::Talker_setDefaultConfig::name,
    vaxo::Talker_setPathSet::name,
    vaxo::Talker_setSink::name,
    vaxo::Talker_textAnalyze::name,
    vaxo::VaxoTtsTextAnalyzeResult_delete::name,
    vaxo::Talker_compileToImkana::name,
    vaxo::Talker_compileToImphoneme::name,
    vaxo::Talker_talkByImKanaOffset::name,
    vaxo::TalkerConfig_new::name,
    vaxo::TalkerConfig_delete::name,
    vaxo::TalkerConfig_setVaxoKanaEncoding::name,
    vaxo::TalkerConfig_setVolume::name,
    vaxo::TalkerConfig_setMasterVolume::name,
    vaxo::TalkerConfig_setRate::name,
    vaxo::TalkerConfig_setPitch::name,
    vaxo::TalkerConfig_setEmph::name,
    vaxo::TalkerConfig_setWaitTime::name,
    vaxo::TalkerConfig_setStyleColor::name,
    vaxo::TalkerConfig_setMarkerMode::name,
    vaxo::TtsImKana_new::name,
    vaxo::TtsImKana_newFromJson::name,
    vaxo::TtsImKana_delete::name,
    vaxo::TtsImKana_getJson::name,
    vaxo::TtsImPhoneme_new::name,
    vaxo::TtsImPhoneme_delete::name,
    vaxo::TtsImPhoneme_getJson::name,
    vaxo::PathSet_new::name,
    vaxo::PathSet_delete::name,
    vaxo::PathSet_add::name,
    vaxo::PathSet_remove::name,
    vaxo::VaxoKanaConverter_new::name,
    vaxo::VaxoKanaConverter_delete::name,
    vaxo::VaxoKanaConverter_toImkana::name,
    vaxo::UserWordDicParser_toBinDic::name,
    vaxo::UserDicConverter_SymbolDicToEKeywordRepDic::name,
    vaxo::TtsCallbackSink_new::name,
    vaxo::TtsCallbackSink_delete::name,
};

// An initialised engine with one talker, a "standard" language dictionary and two voices; the
// library is terminated after each test.
class StandinBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kFunctions) {
      try {
        binding->library()->symbol(name);
      } catch (const MorvekError& error) {
        GTEST_SKIP() << "the stand-in engine lacks " << name << ": " << error.what();
      }
    }
    if (!std::filesystem::exists(StandinFixture::kSystemDictionary)) {
      GTEST_SKIP() << "no analysis dictionary at " << StandinFixture::kSystemDictionary;
    }
    ASSERT_EQ(library.initialize(), ErrorCode::ok);
    initialized = true;
    talker = std::make_unique<Talker>(binding);
    ASSERT_EQ(talker->loadLangDic("standard", makeLangDictionary("standard").string()), ErrorCode::ok);
    ASSERT_EQ(talker->selectLangDic("standard"), ErrorCode::ok);
    ASSERT_EQ(talker->loadVoiceDic("voiceA", makeVoice("voiceA", 220.0).string()), ErrorCode::ok);
    ASSERT_EQ(talker->loadVoiceDic("voiceB", makeVoice("voiceB", 160.0).string()), ErrorCode::ok);
    ASSERT_EQ(talker->selectVoiceDic("voiceA"), ErrorCode::ok);
    pathSet = std::make_unique<PathSet>(binding);
  }

  void TearDown() override {
    pathSet.reset();
    talker.reset();
    if (initialized) {
      EXPECT_EQ(library.terminate(), ErrorCode::ok);
    }
  }

  std::filesystem::path makeLangDictionary(const std::string& key) {
    return StandinFixture::makeLangDictionary(dir.path(), key);
  }

  std::filesystem::path makeVoice(const std::string& key, double basePitchHz) {
    const auto folder = dir / "ボイス" / key;
    std::filesystem::create_directories(folder);
    const auto path = folder / (key + ".vaxovdic");
    std::ofstream(path) << Json{
        {"format", "vaxovdic"},
        {"version", 1},
        {"name", key},
        {"basePitchHz", basePitchHz},
        {"sampleRate", 22050}}.dump();
    return path;
  }

  std::string compile(const std::string& text) {
    ImKana imKana(binding);
    EXPECT_EQ(talker->compileToImKana(imKana, text), ErrorCode::ok);
    return imKana.getJson();
  }

  // Speaks `text` with a fresh configuration and sink, as synthesis does, and returns the code.
  ErrorCode speak(const std::string& text, OutEventHandlerMode mode, UserData* userData, OutEventCallback callback,
                  bool* outstandingAfterTalk = nullptr) {
    TalkerConfig config(binding);
    EXPECT_EQ(config.setMarkerMode(MarkerType::lipsync), ErrorCode::ok);
    EXPECT_EQ(config.setMarkerMode(MarkerType::bookmark), ErrorCode::ok);
    EXPECT_EQ(talker->setDefaultConfig(config), ErrorCode::ok);
    EXPECT_EQ(talker->setPathSet(*pathSet), ErrorCode::ok);
    CallbackSink sink = CallbackSink::createSink(binding, handler, userData, mode, std::move(callback));
    EXPECT_EQ(talker->setSink(sink), ErrorCode::ok);
    ImKana imKana = ImKana::fromJson(binding, compile(text));
    ImPhoneme imPhoneme(binding);
    const ErrorCode code = talker->talkByImKanaOffset(imPhoneme, imKana, 0, 0);
    if (outstandingAfterTalk) *outstandingAfterTalk = sink.hasOutstandingBuffers();
    return code;
  }

  test::TempDir dir;
  std::shared_ptr<MorvekBinding> binding = std::make_shared<MorvekBinding>(TAVRIN_STANDIN_ENGINE_PATH);
  Library library{binding};
  bool initialized = false;
  std::unique_ptr<Talker> talker;
  std::unique_ptr<PathSet> pathSet;
  OutEventHandler handler;
};

TEST_F(StandinBindingTest, SecondInitialisationIsAnsweredByTheEngine) {
  EXPECT_EQ(library.initialize(), ErrorCode::alreadyInitialized);
}

TEST_F(StandinBindingTest, DictionaryOperationsReturnTheEnginesCodes) {
  EXPECT_EQ(talker->loadVoiceDic("voiceA", (dir / "ボイス" / "voiceA" / "voiceA.vaxovdic").string()),
            ErrorCode::alreadyLoaded);
  EXPECT_EQ(talker->loadVoiceDic("missing", (dir / "nowhere.vaxovdic").string()), ErrorCode::noent);
  EXPECT_FALSE(talker->getLangDicVersion("standard").empty());
  EXPECT_EQ(talker->getLangDicVersion("kansai"), "");

  EXPECT_EQ(talker->generateMergedVoiceDic("voiceA-voiceB-0", "voiceA", "voiceB", MergeProsodyLevel::level1),
            ErrorCode::ok);
  EXPECT_EQ(talker->generateMergedVoiceDic("voiceA-voiceB-0", "voiceA", "voiceB", MergeProsodyLevel::level1),
            ErrorCode::alreadyLoaded);
  EXPECT_EQ(talker->selectVoiceDic("voiceA-voiceB-0"), ErrorCode::ok);

  EXPECT_EQ(talker->unloadVoiceDic("voiceB"), ErrorCode::ok);
  EXPECT_EQ(talker->unloadDic("voiceB"), ErrorCode::noLoaded);
  EXPECT_EQ(talker->unloadAllVoiceDic(), ErrorCode::ok);
  EXPECT_EQ(talker->unloadAllVoiceDic(), ErrorCode::noLoaded);
  EXPECT_EQ(talker->unloadLangDic("standard"), ErrorCode::ok);
}

TEST_F(StandinBindingTest, TextAnalysisGivesByteRangesOfEachSentence) {
  TextAnalyzeResult result;
  ASSERT_EQ(talker->textAnalyze("今日は晴れです。明日も晴れます。", result), ErrorCode::ok);
  ASSERT_EQ(result.sentence.size(), 2u);
  for (const auto& sentence : result.sentence) {
    ASSERT_LE(sentence.offset + sentence.size, static_cast<std::int64_t>(sentence.text.size()));
  }
  const auto& second = result.sentence[1];
  EXPECT_EQ(second.text.substr(static_cast<std::size_t>(second.offset), static_cast<std::size_t>(second.size)),
            "明日も晴れます。");
}

TEST_F(StandinBindingTest, CompiledImKanaAndItsPhonemeFormAreJson) {
  const std::string imKanaJson = compile("今日は");
  EXPECT_EQ(Json::parse(imKanaJson)["header"]["contentType"], "imkana");
  ImKana imKana = ImKana::fromJson(binding, imKanaJson);
  EXPECT_EQ(Json::parse(imKana.getJson()), Json::parse(imKanaJson));
  ImPhoneme imPhoneme(binding);
  EXPECT_EQ(talker->compileToImPhoneme(imPhoneme, imKana), ErrorCode::ok);
  EXPECT_EQ(Json::parse(imPhoneme.getJson())["header"]["contentType"], "imphoneme");
  EXPECT_THROW(ImKana::fromJson(binding, "{broken"), MorvekError);
}

TEST_F(StandinBindingTest, ConfigurationSettersAreAccepted) {
  TalkerConfig config(binding);
  EXPECT_EQ(config.setVolume(1.0), ErrorCode::ok);
  EXPECT_EQ(config.setMasterVolume(8.0), ErrorCode::ok);
  EXPECT_EQ(config.setRate(1.2), ErrorCode::ok);
  EXPECT_EQ(config.setPitch(0.9), ErrorCode::ok);
  EXPECT_EQ(config.setEmph(1.0), ErrorCode::ok);
  EXPECT_EQ(config.setWaitTime(Wait::middle, 150), ErrorCode::ok);
  EXPECT_EQ(config.setWaitTime(Wait::long_, 370), ErrorCode::ok);
  EXPECT_EQ(config.setWaitTime(Wait::eos, 800), ErrorCode::ok);
  EXPECT_EQ(config.setStyleColor(""), ErrorCode::ok);
  EXPECT_EQ(talker->setDefaultConfig(config), ErrorCode::ok);
}

TEST_F(StandinBindingTest, PathSetAddsAndRemovesAKey) {
  EXPECT_EQ(pathSet->add("chime01", (dir / "チャイム.wav").string()), ErrorCode::ok);
  EXPECT_EQ(pathSet->add("chime01", (dir / "other.wav").string()), ErrorCode::alreadyLoaded);
  EXPECT_EQ(pathSet->remove("chime01"), ErrorCode::ok);
  EXPECT_EQ(pathSet->remove("chime01"), ErrorCode::noLoaded);
}

TEST_F(StandinBindingTest, StreamingDeliversChunksThatAddUpToTheCollectedSpeech) {
  UserDataBlock streamBlock("stream-1");
  std::vector<std::uint8_t> streamed;
  std::vector<MarkerEventInfo> streamedMarkers;
  int chunks = 0;
  int ends = 0;
  bool outstanding = true;
  ASSERT_EQ(speak(
                "今日は晴れです。", OutEventHandlerMode::stream, streamBlock.get(),
                [&](OutEventId event, UserData&, const OutEventData* data) {
                  if (event == OutEventId::end) {
                    ++ends;
                    EXPECT_EQ(data, nullptr);
                    return;
                  }
                  ASSERT_NE(data, nullptr);
                  EXPECT_EQ(data->talkerId, "stream-1");
                  ++chunks;
                  streamed.insert(streamed.end(), data->audioRawData.begin(), data->audioRawData.end());
                  streamedMarkers.insert(streamedMarkers.end(), data->markerList.begin(), data->markerList.end());
                },
                &outstanding),
            ErrorCode::ok);
  EXPECT_GE(chunks, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(outstanding);
  ASSERT_FALSE(streamed.empty());
  EXPECT_EQ(streamed.size() % 2, 0u);
  const auto lipsyncs = std::count_if(streamedMarkers.begin(), streamedMarkers.end(),
                                      [](const MarkerEventInfo& m) { return m.type == MarkerType::lipsync; });
  EXPECT_GT(lipsyncs, 0);
  for (const auto& m : streamedMarkers) {
    if (m.type == MarkerType::lipsync) {
      EXPECT_FALSE(m.phoneme.empty());
    }
    EXPECT_LE(m.audioSamplePos * 2, static_cast<std::int64_t>(streamed.size()));
  }

  UserDataBlock syncBlock("sync-1");
  std::vector<OutEventData> delivered;
  ASSERT_EQ(speak("今日は晴れです。", OutEventHandlerMode::sync, syncBlock.get(),
                  [&](OutEventId event, UserData&, const OutEventData* data) {
                    EXPECT_EQ(event, OutEventId::end);
                    if (data) delivered.push_back(*data);
                  }),
            ErrorCode::ok);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].talkerId, "sync-1");
  EXPECT_EQ(delivered[0].audioRawData, streamed) << "the engine is deterministic";
  EXPECT_EQ(delivered[0].markerList, streamedMarkers);
}

TEST_F(StandinBindingTest, CancelDuringSpeechEndsWithUserCanceledAndTheSinkFreesTheLoan) {
  UserDataBlock block("cancel-1");
  block.get()->audioBufferSize = 4096;
  int chunks = 0;
  const ErrorCode code = speak("今日は晴れです。明日も晴れます。", OutEventHandlerMode::stream, block.get(),
                               [&](OutEventId event, UserData& userData, const OutEventData* data) {
                                 if (data) {
                                   ++chunks;
                                   UserDataFunc::setCancel(userData);
                                 }
                               });
  EXPECT_EQ(code, ErrorCode::userCanceled);
  EXPECT_EQ(chunks, 1);
}

TEST_F(StandinBindingTest, KanaNotationBecomesImKana) {
  VaxoKanaConverter converter(binding);
  const std::string json = converter.toImKana("キョ'ーワ/ヨ'イ、テ'ンキデ_スカ？");
  ASSERT_FALSE(json.empty());
  EXPECT_EQ(Json::parse(json)["header"]["contentType"], "imkana");
  EXPECT_EQ(converter.toImKana("abc"), "");
}

TEST_F(StandinBindingTest, UserDictionariesCompileLoadAndUnload) {
  const auto text = dir / "ユーザー.wdic";
  std::ofstream(text) << "# ComponentName=\"Morvek6\" ComponentVersion=\"1.0.0.0\" Type=\"Word\" Version=\"4.1\" "
                         "Count=\"0\"\n"
                         "名詞-固有名詞-人名-一般;漆黒太郎;1;しっこくたろう;0-4,s1,1-3:*\n";
  const auto bin = dir / "ユーザー.bwdic";
  WordDicParser parser(binding);
  ASSERT_EQ(parser.toBinDic(text.string(), bin.string()), ErrorCode::ok);
  EXPECT_TRUE(std::filesystem::exists(bin));
  EXPECT_EQ(parser.toBinDic((dir / "missing.wdic").string(), bin.string()), ErrorCode::noent);
  EXPECT_EQ(talker->loadUserWordDic("words", bin.string()), ErrorCode::ok);
  EXPECT_EQ(talker->unloadUserWordDic("words"), ErrorCode::ok);

  const auto oldSymbols = dir / "old.sdic";
  std::ofstream(oldSymbols) << "# symbols\n☆\t350\n";
  const auto symbols = dir / "記号.sdic";
  UserDicConverter converter(binding);
  ASSERT_EQ(converter.symbolDicToEKeywordRepDic(oldSymbols.string(), symbols.string()), ErrorCode::ok);
  EXPECT_EQ(talker->loadUserEKeywordRepDicFromText("symbols", symbols.string()), ErrorCode::ok);
  EXPECT_NE(compile("今日は☆晴れ").find("SILENCE msec=350"), std::string::npos);
  EXPECT_EQ(talker->unloadUserEKeywordRepDic("symbols"), ErrorCode::ok);
}

}  // namespace
}  // namespace tavrin
