#include "engine/operator/morvek_isolate.h"

#include <gtest/gtest.h>

#include <charconv>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/morvek/fake_engine_fixture.h"
#include "engine/operator/morvek_synthesis_data.h"
#include "engine/user_data_block.h"
#include "worker_harness.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;
using fake_engine::Step;

constexpr std::int32_t kBufreq = 3, kBufdone = 4, kMarker = 5, kEnd = 7;

class MorvekIsolateTest : public test::FakeEngineTest {
 protected:
  void TearDown() override {
    worker.stop();
    test::FakeEngineTest::TearDown();
  }

  MorvekIsolateResult init() { return worker.last(Json{{"cmd", "init"}, {"dllPath", TAVRIN_FAKE_ENGINE_PATH}}); }

  Json synthesis(const UserDataBlock& block, bool streaming) {
    return Json{{"cmd", "jsonImStrToJsonSynthesizedData"},
                {"textBlockIndex", 4},
                {"userDataAddress", static_cast<std::int64_t>(block.address())},
                {"jsonImStr", "{}"},
                {"sentenceOffset", 0},
                {"timelineOffset", 0},
                {"vaxoldicKey", "standard"},
                {"vaxovdicKey", "voice"},
                {"sampleRate", 22050},
                {"voiceTuning", Json{{"styles", Json::array({Json{{"id", "A"}, {"value", 0.5}}})}}},
                {"masterVolume", 1.0},
                {"isFusion", false},
                {"useAudioStreaming", streaming}};
  }

  static std::vector<Step> threeBuffers() {
    std::vector<Step> steps;
    const std::int64_t sizes[] = {100, 200, 50};
    for (int i = 0; i < 3; ++i) {
      steps.push_back(Step{.event = kBufreq});
      Step mark{.event = kMarker};
      mark.audioSamplePos = 441 * (i + 1);
      steps.push_back(mark);
      steps.push_back(Step{.event = kBufdone, .writeBytes = sizes[i]});
    }
    steps.push_back(Step{.event = kEnd});
    return steps;
  }

  test::WorkerHarness worker;
};

TEST_F(MorvekIsolateTest, InitAnswersWithTheExactRecordText) {
  init();
  EXPECT_EQ(worker.texts.back(),
            R"({"cmd":"init","processType":"complete","breakLocation":"","errorCode":"ok","errorMsg":"","data":{}})");
}

TEST_F(MorvekIsolateTest, AFailedLibraryStartIsReportedButTheTalkerIsStillMade) {
  fake_engine::setResult("vaxo_ttsLibraryInitialize", -6);
  EXPECT_EQ(init().errorCode(), ErrorCode::noInitialized);
  EXPECT_EQ(fake_engine::callCount("vaxo_Talker_new"), 1);
  EXPECT_EQ(fake_engine::callCount("vaxo_PathSet_new"), 1);
}

TEST_F(MorvekIsolateTest, InitWithoutALibraryAnswersInternalErrorWithTheReason) {
  const auto reply = worker.last(Json{{"cmd", "init"}, {"dllPath", "/nowhere/libmorvek_engine.so"}});
  EXPECT_EQ(reply.errorCode(), ErrorCode::internalError);
  EXPECT_NE(reply.errorMsg().find("Dynamic library not found"), std::string::npos) << reply.errorMsg();
}

// A command that raises used to send no reply at all, leaving the operator waiting forever.
TEST_F(MorvekIsolateTest, ACommandThatRaisesIsAnsweredWithInternalError) {
  const auto beforeInit = worker.last(Json{{"cmd", "loadLangDic"}, {"key", "k"}, {"path", "/p"}});
  EXPECT_EQ(beforeInit.cmd(), "loadLangDic");
  EXPECT_EQ(beforeInit.processType(), IsolateProcessEnum::complete);
  EXPECT_EQ(beforeInit.errorCode(), ErrorCode::internalError);
  EXPECT_FALSE(beforeInit.errorMsg().empty());

  init();
  // A bad argument cannot reach the worker: the typed command is not made.
  EXPECT_THROW(MorvekCommandFunc::fromJson(Json{{"cmd", "loadLangDic"}, {"key", "k"}}), std::invalid_argument);
  EXPECT_THROW(MorvekCommandFunc::fromJson(Json{{"cmd", "unloadDics"}, {"keyList", "k"}}), std::invalid_argument);
  UserDataBlock block("bad-tuning");
  Json badTuningCommand = synthesis(block, true);
  badTuningCommand["voiceTuning"] = Json{{"volume", "loud"}};
  const auto badTuning = worker.last(badTuningCommand);
  EXPECT_EQ(badTuning.errorCode(), ErrorCode::internalError);

  // The engine lacks the protection functions: a binding error, answered the same way.
  const auto encode = worker.last(Json{{"cmd", "encodeImKana"}, {"plain", "{}"}});
  EXPECT_EQ(encode.errorCode(), ErrorCode::internalError);
  EXPECT_EQ(worker.last(Json{{"cmd", "confirm"}}).errorCode(), ErrorCode::ok) << "the worker goes on";
}

// A list decode is one command: without the engine's protection functions it is still answered,
// every text failing alone as its own decode command would.
TEST_F(MorvekIsolateTest, AListDecodeWithoutTheProtectionFunctionsFailsEachTextAlone) {
  init();
  const auto reply = worker.last(Json{{"cmd", "decodeImKanaList"}, {"cipherList", {"C1", "C2", "C3"}}});
  EXPECT_EQ(reply.errorCode(), ErrorCode::ok);
  const auto texts = reply.decodedTexts();
  ASSERT_TRUE(texts.has_value());
  EXPECT_EQ(*texts, std::vector<MorvekDecodedText>(3, MorvekDecodedText{ErrorCode::internalError, ""}));
  EXPECT_EQ(worker.last(Json{{"cmd", "confirm"}}).errorCode(), ErrorCode::ok) << "the worker goes on";
}

TEST_F(MorvekIsolateTest, ACancelInterruptRefusesExactlyTheNextCommand) {
  init();
  worker.post(Json{{"cmd", "cancel"}, {"isInterrupt", 1}});
  const std::size_t before = worker.texts.size();
  worker.last(Json{{"cmd", "loadLangDic"}, {"key", "k"}, {"path", "/p"}});
  EXPECT_EQ(worker.texts.size(), before + 1) << "an interrupt is never answered";
  EXPECT_EQ(
      worker.texts.back(),
      R"({"cmd":"loadLangDic","processType":"complete","breakLocation":"","errorCode":"userCanceled","errorMsg":"","data":{}})");
  EXPECT_EQ(fake_engine::callCount("vaxo_Talker_loadLangDic"), 0);

  EXPECT_EQ(worker.last(Json{{"cmd", "loadLangDic"}, {"key", "k"}, {"path", "/p"}}).errorCode(), ErrorCode::ok);
  EXPECT_EQ(fake_engine::callCount("vaxo_Talker_loadLangDic"), 1);
}

TEST_F(MorvekIsolateTest, ResumeAndNonIntegerInterruptsLeaveCommandsRunning) {
  init();
  worker.post(Json{{"cmd", "cancel"}, {"isInterrupt", 1}});
  worker.post(Json{{"cmd", "resume"}, {"isInterrupt", 1}});
  EXPECT_EQ(worker.last(Json{{"cmd", "loadLangDic"}, {"key", "k"}, {"path", "/p"}}).errorCode(), ErrorCode::ok);
  worker.post(Json{{"cmd", "cancel"}, {"isInterrupt", 0}});
  EXPECT_EQ(worker.last(Json{{"cmd", "loadLangDic"}, {"key", "k"}, {"path", "/p"}}).errorCode(), ErrorCode::ok);
  EXPECT_EQ(fake_engine::callCount("vaxo_Talker_loadLangDic"), 2);
}

TEST_F(MorvekIsolateTest, CommandsOutsideTheTableAreAnsweredOk) {
  init();
  EXPECT_EQ(worker.last(Json{{"cmd", "confirm"}}),
            MorvekIsolateResult("confirm", IsolateProcessEnum::complete, "", ErrorCode::ok, ""));
}

TEST_F(MorvekIsolateTest, UnloadDicsAnswersTheLastKeysCode) {
  init();
  EXPECT_EQ(worker.last(Json{{"cmd", "unloadDics"}, {"keyList", Json::array()}}).errorCode(), ErrorCode::ok);
  fake_engine::setResult("vaxo_Talker_unloadDic", -9);
  EXPECT_EQ(worker.last(Json{{"cmd", "unloadDics"}, {"keyList", {"a", "b"}}}).errorCode(), ErrorCode::noLoaded);
  EXPECT_EQ(fake_engine::callCount("vaxo_Talker_unloadDic"), 2);
  fake_engine::setResult("vaxo_Talker_unloadDic", -4);
  const auto refused = worker.last(Json{{"cmd", "unloadDics"}, {"keyList", {"a"}}});
  EXPECT_EQ(refused.errorCode(), ErrorCode::internalError);
  EXPECT_EQ(refused.errorMsg(), "[Morvek Error: format] : Talker.unloadDic() - a");
}

TEST_F(MorvekIsolateTest, AWordDictionaryThatDoesNotCompileIsNotLoaded) {
  init();
  fake_engine::setResult("vaxo_UserWordDicParser_toBinDic", -4);
  const auto reply = worker.last(Json{{"cmd", "loadWdic"}, {"key", "w"}, {"txtPath", "/t"}, {"binPath", "/b"}});
  EXPECT_EQ(reply.errorCode(), ErrorCode::format);
  EXPECT_EQ(reply.breakLocation(), "toBinDic");
  EXPECT_EQ(fake_engine::callCount("vaxo_Talker_loadUserWordDic"), 0);
  fake_engine::setResult("vaxo_UserWordDicParser_toBinDic", 0);
  EXPECT_EQ(worker.last(Json{{"cmd", "loadWdic"}, {"key", "w"}, {"txtPath", "/t"}, {"binPath", "/b"}}).breakLocation(),
            "loadWdic");
}

TEST_F(MorvekIsolateTest, AMissingVersionTextIsAnEmptyVersion) {
  init();
  fake_engine::setNull("vaxo_Talker_getLangDicVersion");
  const auto reply = worker.last(Json{{"cmd", "getLangDicVersion"}, {"key", "standard"}});
  EXPECT_EQ(reply.errorCode(), ErrorCode::ok);
  EXPECT_EQ(reply.data(), (Json{{"version", ""}}));
}

TEST_F(MorvekIsolateTest, AStreamedRunSendsOneRecordPerBufferThenTheTotal) {
  init();
  fake_engine::setTalkScript(threeBuffers());
  UserDataBlock block("request-1");
  const auto records = worker.run(synthesis(block, true));
  ASSERT_EQ(records.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(records[i].processType(), IsolateProcessEnum::processing);
    const auto chunk = MorvekSynthesisData::fromJson(records[i].data().at("synthesisData"));
    EXPECT_EQ(chunk.talkerId, "request-1");
    ASSERT_EQ(chunk.lipSyncList.size(), 1u);
    EXPECT_DOUBLE_EQ(chunk.lipSyncList[0].startMsec, 20.0 * (i + 1));
    EXPECT_EQ(records[i].data().at("textBlockIndex"), 4);
  }
  EXPECT_EQ(records[1].data().at("synthesisData").at("audioRawData").size(), 200u);
  const auto& final = records[3];
  EXPECT_EQ(final.breakLocation(), "finish");
  EXPECT_EQ(final.errorCode(), ErrorCode::ok);
  const double expected = (100 / 2 + 200 / 2 + 50 / 2) / 22.05;
  EXPECT_DOUBLE_EQ(final.data().at("unitTotalMsec").get<double>(), expected);
  EXPECT_EQ(final.data().at("isUnitEnd"), 1);
  std::vector<std::string> keys;
  for (const auto& item : final.data().items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"isUnitEnd", "unitTotalMsec", "synthesisData", "sampleRate", "textBlockIndex"}));
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setStyleColor").back(), "A:0.5,");
}

TEST_F(MorvekIsolateTest, ASynchronousRunSendsAllAudioInOneRecord) {
  init();
  fake_engine::setTalkScript(threeBuffers());
  UserDataBlock block("request-2");
  const auto records = worker.run(synthesis(block, false));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].data().at("synthesisData").at("audioRawData").size(), 350u);
  EXPECT_EQ(MorvekSynthesisData::fromJson(records[0].data().at("synthesisData")).lipSyncList.size(), 3u);
}

// An engine that returned ok without reporting `end` used to leave the run waiting for ever.
TEST_F(MorvekIsolateTest, ARunWhoseEngineNeverReportsEndStillCompletes) {
  init();
  fake_engine::setTalkScript({Step{.event = kBufreq}, Step{.event = kBufdone, .writeBytes = 64}});
  UserDataBlock block("request-3");
  const auto records = worker.run(synthesis(block, true));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].errorCode(), ErrorCode::ok);
  EXPECT_EQ(records[1].breakLocation(), "finish");
}

TEST_F(MorvekIsolateTest, CancellingThroughTheBlockKeepsSentChunksAndEndsUserCanceled) {
  init();
  UserDataBlock block("request-4");
  fake_engine::setTalkScript(threeBuffers(), [&](std::size_t step) {
    if (step == 3) UserDataFunc::setCancel(*block.get());
  });
  const auto records = worker.run(synthesis(block, true));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].processType(), IsolateProcessEnum::processing);
  EXPECT_EQ(records[1].errorCode(), ErrorCode::userCanceled);
  EXPECT_EQ(records[1].breakLocation(), "finish");
  EXPECT_DOUBLE_EQ(records[1].data().at("unitTotalMsec").get<double>(), 50 / 22.05);
}

TEST_F(MorvekIsolateTest, AFailedMergeStopsBeforeTheLanguageDictionaryWithNoChunk) {
  init();
  fake_engine::setResult("vaxo_Talker_generateMergedVoiceDic", -4);
  UserDataBlock block("request-5");
  Json command = synthesis(block, true);
  command["isFusion"] = true;
  command["baseKey"] = "a";
  command["additionalKey"] = "b";
  command["level"] = "level2";
  const auto records = worker.run(command);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].breakLocation(), "talker.generateMergedVoiceDic");
  EXPECT_EQ(records[0].errorMsg(), "ボイスフュージョンに失敗し、中断されました。");
  EXPECT_TRUE(records[0].data().at("unitTotalMsec").is_number_integer());
  EXPECT_EQ(fake_engine::callCount("vaxo_Talker_selectLangDic"), 0);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_Talker_generateMergedVoiceDic").back(), "1");
}

TEST_F(MorvekIsolateTest, AFusionWithoutItsKeysFailsBeforeAnyEngineCall) {
  init();
  UserDataBlock block("request-6");
  Json command = synthesis(block, true);
  command["isFusion"] = true;
  command["baseKey"] = "a";
  const auto reply = worker.last(command);
  EXPECT_EQ(reply.errorCode(), ErrorCode::internalError);
  EXPECT_EQ(reply.errorMsg(), "ボイスフュージョンに必要な値が不足しています");
  EXPECT_EQ(fake_engine::callCount("vaxo_Talker_generateMergedVoiceDic"), 0);
}

TEST_F(MorvekIsolateTest, TheMasterVolumeIsLimitedToZeroToEight) {
  init();
  UserDataBlock block("request-7");
  for (const auto& [given, set] :
       std::vector<std::pair<double, double>>{{-1.0, 0.0}, {9.5, 8.0}, {8.0, 8.0}, {0.5, 0.5}}) {
    Json command = synthesis(block, true);
    command["masterVolume"] = given;
    worker.last(command);
    const std::string passed = fake_engine::lastArgs("vaxo_TalkerConfig_setMasterVolume").back();
    double value = -1;
    std::from_chars(passed.data(), passed.data() + passed.size(), value);
    EXPECT_DOUBLE_EQ(value, set) << given;
  }
}

TEST_F(MorvekIsolateTest, ALanguageDictionaryTheEngineRefusesGivesTheEmptyDocument) {
  init();
  fake_engine::setResult("vaxo_Talker_selectLangDic", -9);
  const auto reply = worker.last(Json{{"cmd", "textToJsonImStr"}, {"text", "あ"}, {"vaxoldicKey", "x"}});
  EXPECT_EQ(reply.breakLocation(), "selectLangDic");
  EXPECT_EQ(reply.errorMsg(), "言語処理イベントは言語辞書のセットに失敗し、中断されました。");
  EXPECT_EQ(reply.data().at("jsonImStr"),
            R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body":{"sentences":[]}})");
}

}  // namespace
}  // namespace tavrin
