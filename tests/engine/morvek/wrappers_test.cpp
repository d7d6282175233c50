/*
 * Drives the engine wrapper classes against a fake engine that records the arguments of each call
 * as text and gives back the results, texts or nulls a test has set. Two parameterized suites
 * cover object lifetime and the talker's calls, and the single tests cover the other wrappers. A
 * test makes a wrapper from the fixture's binding, calls it, then reads the last recorded
 * arguments or the call count. Overrides are named by engine function and must be set before the
 * call they are meant to affect, which for some is the constructor.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/internal/morvek/callback_sink.h"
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
#include "fake_engine_fixture.h"

namespace tavrin {
namespace {

using Args = std::vector<std::string>;

class WrapperTest : public test::FakeEngineTest {};

// Each wrapper type: made by its _new function, released by its own _delete exactly once, also
// after being moved; a null from _new raises and leaves nothing to release.
struct Lifecycle {
  const char* newFunction;
  const char* deleteFunction;
  // Takes the binding as a parameter because the table of rows is built outside the test body,
  // where the fixture's binding cannot be reached.
  std::function<void(std::shared_ptr<MorvekBinding>)> makeAndMove;
};

class WrapperLifecycle : public test::FakeEngineTest, public ::testing::WithParamInterface<Lifecycle> {};

template <typename T>
void makeAndMove(std::shared_ptr<MorvekBinding> binding) {
  T first(binding);
  // Two wrappers are alive from here on, but one of them must own the object: if the move left the
  // pointer in both, delete would be counted twice.
  T second(std::move(first));
  (void)second;
}

TEST_P(WrapperLifecycle, DeletesItsObjectExactlyOnce) {
  GetParam().makeAndMove(binding);
  // Both wrappers are already destroyed when makeAndMove returns, so the counts are final. A move
  // that created a second engine object would show here as 2.
  EXPECT_EQ(fake_engine::callCount(GetParam().newFunction), 1);
  EXPECT_EQ(fake_engine::callCount(GetParam().deleteFunction), 1);
}

TEST_P(WrapperLifecycle, NullFromTheEngineRaisesAndMakesNoWrapper) {
  fake_engine::setNull(GetParam().newFunction);
  try {
    GetParam().makeAndMove(binding);
    // FAIL leaves the test at once, so the delete count below is checked only after an exception.
    FAIL() << "no error";
  } catch (const MorvekError& error) {
    EXPECT_EQ(error.kind(), MorvekError::Kind::objectNotCreated);
  }
  // Counted after the handler, when stack unwinding has destroyed whatever had been built before
  // the throw.
  EXPECT_EQ(fake_engine::callCount(GetParam().deleteFunction), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, WrapperLifecycle,
    ::testing::Values(
        Lifecycle{"vaxo_Talker_new", "vaxo_Talker_delete", makeAndMove<Talker>},
        Lifecycle{"vaxo_TalkerConfig_new", "vaxo_TalkerConfig_delete", makeAndMove<TalkerConfig>},
        Lifecycle{"vaxo_TtsImKana_new", "vaxo_TtsImKana_delete", makeAndMove<ImKana>},
        Lifecycle{"vaxo_TtsImPhoneme_new", "vaxo_TtsImPhoneme_delete", makeAndMove<ImPhoneme>},
        Lifecycle{"vaxo_PathSet_new", "vaxo_PathSet_delete", makeAndMove<PathSet>},
        Lifecycle{"vaxo_VaxoKanaConverter_new", "vaxo_VaxoKanaConverter_delete", makeAndMove<VaxoKanaConverter>},
        Lifecycle{"vaxo_TtsImKana_newFromJson", "vaxo_TtsImKana_delete",
                  [](std::shared_ptr<MorvekBinding> b) {
                    // An ImKana made from JSON comes from a different engine function than one
                    // made by the plain constructor, but is released by the same delete, so this
                    // path gets a row of its own.
                    ImKana first = ImKana::fromJson(b, "{}");
                    ImKana second(std::move(first));
                  }},
        Lifecycle{"vaxo_TtsCallbackSink_new", "vaxo_TtsCallbackSink_delete", [](std::shared_ptr<MorvekBinding> b) {
                    OutEventHandler handler;
                    // Locals are destroyed in reverse order, so the handler and the block outlive
                    // both sinks. That order matters because the sink is given a bare pointer into
                    // the block.
                    UserDataBlock block("id");
                    CallbackSink first = CallbackSink::createSink(b, handler, block.get(), OutEventHandlerMode::stream);
                    CallbackSink second(std::move(first));
                  }}));

// Every talker operation: the engine function it calls, the arguments after the talker, and the
// engine's code coming back unchanged.
struct TalkerCall {
  const char* function;
  // Takes the talker by reference because the test makes one talker and runs the row's call on it
  // four times, with a different engine result after the first.
  std::function<ErrorCode(Talker&)> call;
  Args expectedArgs;  // after the talker pointer
};

class TalkerCalls : public test::FakeEngineTest, public ::testing::WithParamInterface<TalkerCall> {};

TEST_P(TalkerCalls, PassArgumentsAndReturnTheEngineCode) {
  Talker talker(binding);
  EXPECT_EQ(GetParam().call(talker), ErrorCode::ok);
  Args args = fake_engine::lastArgs(GetParam().function);
  // Stops here if nothing was recorded, because front() and begin() + 1 below are undefined on an
  // empty vector.
  ASSERT_FALSE(args.empty());
  EXPECT_EQ(args.front(), address(talker.getNative()));
  // Dropping the talker's address leaves the row's own arguments. For unloadAllVoiceDic nothing
  // remains, which is why its row expects an empty list.
  EXPECT_EQ(Args(args.begin() + 1, args.end()), GetParam().expectedArgs);

  fake_engine::setResult(GetParam().function, -9);
  EXPECT_EQ(GetParam().call(talker), ErrorCode::noLoaded);
  fake_engine::setResult(GetParam().function, -8);
  EXPECT_EQ(GetParam().call(talker), ErrorCode::alreadyLoaded);
  // Not every negative code comes back as a value: -9 and -8 are returned, while -15 leaves the
  // wrapper as a MorvekError, so callers have to be ready for both.
  fake_engine::setResult(GetParam().function, -15);
  EXPECT_THROW(GetParam().call(talker), MorvekError);
}

// Some rows expect one argument more than their lambda gives: a 1 after the path for loadLangDic
// and loadVoiceDic, and a 0 for loadUserWordDic. The two merge rows pin the level numbers, with
// level1 sent as 0 and level2 as 1.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, TalkerCalls,
    ::testing::Values(
        TalkerCall{"vaxo_Talker_loadLangDic",
                   [](Talker& t) { return t.loadLangDic("standard", "/l/s.vaxoldic"); },
                   {"standard", "/l/s.vaxoldic", "1"}},
        TalkerCall{"vaxo_Talker_unloadLangDic", [](Talker& t) { return t.unloadLangDic("kansai"); }, {"kansai"}},
        TalkerCall{"vaxo_Talker_selectLangDic", [](Talker& t) { return t.selectLangDic("standard"); }, {"standard"}},
        TalkerCall{"vaxo_Talker_loadVoiceDic",
                   [](Talker& t) { return t.loadVoiceDic("v1", "/v/v1.vaxovdic"); },
                   {"v1", "/v/v1.vaxovdic", "1"}},
        TalkerCall{"vaxo_Talker_unloadVoiceDic", [](Talker& t) { return t.unloadVoiceDic("v1"); }, {"v1"}},
        TalkerCall{"vaxo_Talker_selectVoiceDic", [](Talker& t) { return t.selectVoiceDic("v1-v2-0"); }, {"v1-v2-0"}},
        TalkerCall{"vaxo_Talker_unloadAllVoiceDic", [](Talker& t) { return t.unloadAllVoiceDic(); }, {}},
        TalkerCall{"vaxo_Talker_unloadDic", [](Talker& t) { return t.unloadDic("wdic"); }, {"wdic"}},
        TalkerCall{"vaxo_Talker_generateMergedVoiceDic",
                   [](Talker& t) { return t.generateMergedVoiceDic("a-b-1", "a", "b", MergeProsodyLevel::level2); },
                   {"a-b-1", "a", "b", "1"}},
        TalkerCall{"vaxo_Talker_generateMergedVoiceDic",
                   [](Talker& t) { return t.generateMergedVoiceDic("a-b-0", "a", "b", MergeProsodyLevel::level1); },
                   {"a-b-0", "a", "b", "0"}},
        TalkerCall{"vaxo_Talker_loadUserWordDic",
                   [](Talker& t) { return t.loadUserWordDic("w", "/u/user.bin"); },
                   {"w", "/u/user.bin", "0"}},
        TalkerCall{"vaxo_Talker_unloadUserWordDic", [](Talker& t) { return t.unloadUserWordDic("w"); }, {"w"}},
        TalkerCall{"vaxo_Talker_loadUserEKeywordRepDicFromText",
                   [](Talker& t) { return t.loadUserEKeywordRepDicFromText("p", "/u/phrase.pdic"); },
                   {"p", "/u/phrase.pdic"}},
        TalkerCall{
            "vaxo_Talker_unloadUserEKeywordRepDic", [](Talker& t) { return t.unloadUserEKeywordRepDic("p"); }, {"p"}}));

TEST_F(WrapperTest, TalkerLendsItsObjectsHandlesToTheEngine) {
  Talker talker(binding);
  TalkerConfig config(binding);
  PathSet pathSet(binding);
  ImKana imKana(binding);
  ImPhoneme imPhoneme(binding);
  EXPECT_EQ(talker.setDefaultConfig(config), ErrorCode::ok);
  // Index 0 is the talker's own handle, so the lent object is at index 1.
  EXPECT_EQ(fake_engine::lastArgs("vaxo_Talker_setDefaultConfig").at(1), address(config.getNative()));
  EXPECT_EQ(talker.setPathSet(pathSet), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_Talker_setPathSet").at(1), address(pathSet.getNative()));

  EXPECT_EQ(talker.compileToImKana(imKana, "今日は"), ErrorCode::ok);
  // The closing 0 is not among the arguments given above; it is added on the way to the engine.
  EXPECT_EQ(fake_engine::lastArgs("vaxo_Talker_compileToImkana"),
            (Args{address(talker.getNative()), address(imKana.getNative()), "今日は", "0"}));
  // The output is written through the handle that was lent, and the return value carries just the
  // code. Reading the text back from imKana shows that the right object was filled.
  EXPECT_EQ(imKana.getJson(), "{\"text\":\"今日は\"}");

  // The object to fill comes first and the one to read second, both in the wrapper and in the
  // engine call. imKana must have been filled by the step before.
  EXPECT_EQ(talker.compileToImPhoneme(imPhoneme, imKana), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_Talker_compileToImphoneme"),
            (Args{address(talker.getNative()), address(imPhoneme.getNative()), address(imKana.getNative())}));
  EXPECT_EQ(imPhoneme.getJson(), "{\"phoneme\":[]}");

  // The two numbers differ, so an exchange of the last two arguments would be noticed.
  EXPECT_EQ(talker.talkByImKanaOffset(imPhoneme, imKana, 0, 1234), ErrorCode::ok);
  EXPECT_EQ(
      fake_engine::lastArgs("vaxo_Talker_talkByImKanaOffset"),
      (Args{address(talker.getNative()), address(imPhoneme.getNative()), address(imKana.getNative()), "0", "1234"}));
}

TEST_F(WrapperTest, LangDicVersionIsTheEnginesText) {
  Talker talker(binding);
  fake_engine::setText("vaxo_Talker_getLangDicVersion", "2.0.1");
  EXPECT_EQ(talker.getLangDicVersion("standard"), "2.0.1");
}

TEST_F(WrapperTest, TalkerConfigSetsKanaEncodingThenPassesEachValue) {
  TalkerConfig config(binding);
  const std::string self = address(config.getNative());
  // No setter has been called yet, so this call was made by the constructor.
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setVaxoKanaEncoding"), (Args{self, "0"}));

  EXPECT_EQ(config.setVolume(1.25), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setVolume"), (Args{self, "1.25"}));
  EXPECT_EQ(config.setMasterVolume(8.0), ErrorCode::ok);
  // Numbers are recorded in short form: 8.0 reads back as 8 and 2.0 as 2, while 1.25 keeps its
  // digits.
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setMasterVolume"), (Args{self, "8"}));
  EXPECT_EQ(config.setRate(0.5), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setRate"), (Args{self, "0.5"}));
  EXPECT_EQ(config.setPitch(1.5), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setPitch"), (Args{self, "1.5"}));
  EXPECT_EQ(config.setEmph(2.0), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setEmph"), (Args{self, "2"}));
  EXPECT_EQ(config.setStyleColor("A:0.5,B:0.0,"), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setStyleColor"), (Args{self, "A:0.5,B:0.0,"}));
  // An empty style text is still sent. If the wrapper skipped it, the last recorded argument would
  // remain the text of the call before.
  EXPECT_EQ(config.setStyleColor(""), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setStyleColor"), (Args{self, ""}));

  // A refused setter gives its code back without raising, unlike a refused kana encoding, which
  // makes the constructor throw.
  fake_engine::setResult("vaxo_TalkerConfig_setRate", -3);
  EXPECT_EQ(config.setRate(100.0), ErrorCode::invalidArgument);
}

TEST_F(WrapperTest, WaitKindsReachTheEngineAsThreeFourFive) {
  TalkerConfig config(binding);
  const std::pair<Wait, const char*> waits[] = {{Wait::middle, "3"}, {Wait::long_, "4"}, {Wait::eos, "5"}};
  for (const auto& [wait, number] : waits) {
    EXPECT_EQ(config.setWaitTime(wait, 370), ErrorCode::ok);
    // at(1) gives a std::string, so the comparison with the const char* number is by characters
    // and not by pointer.
    EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setWaitTime").at(1), number);
    EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setWaitTime").at(2), "370");
  }
  // The enumerator ends in an underscore because long is a C++ keyword; the printed name leaves it
  // out.
  EXPECT_EQ(WaitFunc::toString(Wait::long_), "Wait.long");
}

TEST_F(WrapperTest, MarkerModePassesTheTypeNumberAndAlwaysTwo) {
  TalkerConfig config(binding);
  EXPECT_EQ(config.setMarkerMode(MarkerType::lipsync), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setMarkerMode").at(1), "1");
  // The caller names just the marker type. This second number is not a parameter of setMarkerMode
  // and stays 2 for both types, while the type goes out as 1 for lipsync and 0 for bookmark.
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setMarkerMode").at(2), "2");
  EXPECT_EQ(config.setMarkerMode(MarkerType::bookmark), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setMarkerMode").at(1), "0");
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TalkerConfig_setMarkerMode").at(2), "2");
}

TEST_F(WrapperTest, RefusedKanaEncodingRaisesInternalErrorAndReleasesTheConfig) {
  // Set before the config is made, since the constructor itself sends the encoding.
  fake_engine::setResult("vaxo_TalkerConfig_setVaxoKanaEncoding", -1);
  try {
    TalkerConfig config(binding);
    FAIL() << "no error";
  } catch (const MorvekError& error) {
    EXPECT_EQ(error.kind(), MorvekError::Kind::internalError);
    // Compared exactly, with a small e in error; the library's failure further down uses a capital
    // E.
    EXPECT_STREQ(error.what(), "Internal error");
  }
  // An object whose constructor throws before it finishes does not get its destructor run, so the
  // engine object must be owned or freed by other means before the exception leaves, or it would
  // leak.
  EXPECT_EQ(fake_engine::callCount("vaxo_TalkerConfig_delete"), 1);
}

TEST_F(WrapperTest, ImKanaFromJsonHoldsTheDocument) {
  ImKana imKana = ImKana::fromJson(binding, R"({"imkana":[]})");
  EXPECT_EQ(fake_engine::lastArgs("vaxo_TtsImKana_newFromJson"), (Args{R"({"imkana":[]})"}));
  EXPECT_EQ(imKana.getJson(), R"({"imkana":[]})");
}

TEST_F(WrapperTest, NullPhonemeJsonReadsAsEmpty) {
  ImPhoneme imPhoneme(binding);
  // The override touches getJson alone, so the object itself is real. A std::string must not be
  // built from a null char pointer, so the wrapper has to turn null into an empty text first.
  fake_engine::setNull("vaxo_TtsImPhoneme_getJson");
  EXPECT_EQ(imPhoneme.getJson(), "");
}

TEST_F(WrapperTest, PathSetPassesKeyAndPathAndTheEnginesCodeUnchanged) {
  PathSet pathSet(binding);
  EXPECT_EQ(pathSet.add("効果音", "/音/a.wav"), ErrorCode::ok);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_PathSet_add"), (Args{address(pathSet.getNative()), "効果音", "/音/a.wav"}));
  // The code comes from this override and not from the key being added twice, so the test does not
  // depend on the fake noticing duplicates.
  fake_engine::setResult("vaxo_PathSet_add", -8);
  EXPECT_EQ(pathSet.add("効果音", "/音/a.wav"), ErrorCode::alreadyLoaded);
  fake_engine::setResult("vaxo_PathSet_remove", -7);
  EXPECT_EQ(pathSet.remove("absent"), ErrorCode::noent);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_PathSet_remove"), (Args{address(pathSet.getNative()), "absent"}));
}

TEST_F(WrapperTest, KanaConverterAsksForTheLengthThenFillsABufferOneLonger) {
  VaxoKanaConverter converter(binding);
  EXPECT_EQ(converter.toImKana("ア'ー"), "{\"kana\":\"ア'ー\"}");
  EXPECT_EQ(fake_engine::callCount("vaxo_VaxoKanaConverter_toImkana"), 2);
  // size() counts bytes, not letters. In UTF-8 the JSON before the kana takes 9 bytes, the kana
  // with its accent mark 7 and the closing 2, so the length is 18 and the expected buffer 19, with
  // room for the terminating null.
  const std::string expectedSize = std::to_string(std::string("{\"kana\":\"ア'ー\"}").size() + 1);
  // The last recorded arguments are those of the second call, the one that has a real buffer.
  EXPECT_EQ(fake_engine::lastArgs("vaxo_VaxoKanaConverter_toImkana").at(1), expectedSize);
  EXPECT_EQ(fake_engine::lastArgs("vaxo_VaxoKanaConverter_toImkana").at(3), "0");
}

TEST_F(WrapperTest, KanaConverterGivesEmptyForNonPositiveLengthWithoutASecondCall) {
  VaxoKanaConverter converter(binding);
  for (std::int32_t length : {0, -1, -4}) {
    // Clears the calls of the round before, so that the count of 1 below belongs to this length
    // alone.
    fake_engine::reset();
    fake_engine::setResult("vaxo_VaxoKanaConverter_toImkana", length);
    EXPECT_EQ(converter.toImKana("ア"), "");
    EXPECT_EQ(fake_engine::callCount("vaxo_VaxoKanaConverter_toImkana"), 1);
    // The one call made is the length query, which passes no buffer; the fake records that as the
    // word null.
    EXPECT_EQ(fake_engine::lastArgs("vaxo_VaxoKanaConverter_toImkana").at(0), "null");
  }
}

// An engine that announces more than it writes must not make the binding read past its buffer.
TEST_F(WrapperTest, KanaConverterReadsOnlyItsOwnBufferWhenTheEngineWritesLess) {
  VaxoKanaConverter converter(binding);
  fake_engine::setResult("vaxo_VaxoKanaConverter_toImkana", 4);  // shorter than the real output: nothing written
  // A length of 4 gives a buffer of 5 bytes that stays unwritten. The empty result therefore needs
  // a buffer that starts out zeroed and a text that ends at the first null byte, not at the
  // announced length.
  EXPECT_EQ(converter.toImKana("ア"), "");
}

TEST_F(WrapperTest, DictionaryConvertersPassPathsInTheEnginesOrder) {
  WordDicParser parser(binding);
  EXPECT_EQ(parser.toBinDic("/u/user.wdic", "/u/user.bin"), ErrorCode::ok);
  // The wrapper takes the source first, but this engine function wants the destination first, so
  // the two paths are exchanged. No object handle is passed, so the paths start at index 0.
  EXPECT_EQ(fake_engine::lastArgs("vaxo_UserWordDicParser_toBinDic"), (Args{"/u/user.bin", "/u/user.wdic"}));
  fake_engine::setResult("vaxo_UserWordDicParser_toBinDic", -4);
  EXPECT_EQ(parser.toBinDic("/u/user.wdic", "/u/user.bin"), ErrorCode::format);

  UserDicConverter converter(binding);
  EXPECT_EQ(converter.symbolDicToEKeywordRepDic("/u/old.sdic", "/u/new.sdic"), ErrorCode::ok);
  // This function keeps the source first on both sides; exchanging the paths as above would be
  // wrong here.
  EXPECT_EQ(fake_engine::lastArgs("vaxo_UserDicConverter_SymbolDicToEKeywordRepDic"),
            (Args{"/u/old.sdic", "/u/new.sdic"}));
}

TEST_F(WrapperTest, LibraryInitializeHandsTheFilledBlockBackUnchanged) {
  Library library(binding);
  EXPECT_EQ(library.initialize(), ErrorCode::ok);
  // initialize makes two engine calls: one to fill a config block and one to start the library
  // with it. The block has to reach the first as zeros and the second exactly as it was filled.
  EXPECT_TRUE(fake_engine::configArrivedZeroed());
  EXPECT_TRUE(fake_engine::configHandedBackUnchanged());
  fake_engine::setResult("vaxo_ttsLibraryInitialize", -5);
  // Starting twice, or ending a library that is not started, comes back as a code and raises
  // nothing.
  EXPECT_EQ(library.initialize(), ErrorCode::alreadyInitialized);
  fake_engine::setResult("vaxo_ttsLibraryTerminate", -6);
  EXPECT_EQ(library.terminate(), ErrorCode::noInitialized);
}

TEST_F(WrapperTest, LibraryInitializeRaisesInternalErrorWhenTheBlockIsNotFilled) {
  Library library(binding);
  fake_engine::setResult("vaxo_ttsLibraryConfigInitialize", -1);
  try {
    library.initialize();
    FAIL() << "no error";
  } catch (const MorvekError& error) {
    EXPECT_EQ(error.kind(), MorvekError::Kind::internalError);
    EXPECT_STREQ(error.what(), "Internal Error");
  }
  // The error is raised between the two engine calls, so the library is never started with an
  // unfilled block.
  EXPECT_EQ(fake_engine::callCount("vaxo_ttsLibraryInitialize"), 0);
}

}  // namespace
}  // namespace tavrin
