#include "engine/operator/morvek_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;
using Kind = MorvekCommandKind;

MorvekTalkerArgs fusedTalker() {
  MorvekTalkerArgs t;
  t.vaxoldicKey = "standard";
  t.vaxovdicKey = "merged";
  t.voiceTuning = Json{{"volume", 1.5}};
  t.masterVolume = 0.5;
  t.isFusion = true;
  t.baseKey = "a";
  t.additionalKey = "b";
  t.level = "level2";
  return t;
}

// One command of every kind the worker runs, with the map the operator's log shows for it.
struct CommandCase {
  MorvekCommand command;
  Json json;
};

std::vector<CommandCase> everyKind() {
  MorvekSynthesisCommand synthesis;
  synthesis.textBlockIndex = 3;
  synthesis.userDataAddress = 4096;
  synthesis.jsonImStr = "{}";
  synthesis.timelineOffset = 12;
  synthesis.sampleRate = 22050;
  synthesis.talker = fusedTalker();
  synthesis.useAudioStreaming = true;
  const Json talkerJson = {{"vaxoldicKey", "standard"}, {"vaxovdicKey", "merged"}, {"voiceTuning", {{"volume", 1.5}}},
                           {"masterVolume", 0.5},       {"isFusion", true},        {"baseKey", "a"},
                           {"additionalKey", "b"},      {"level", "level2"}};
  Json synthesisJson = {{"cmd", "jsonImStrToJsonSynthesizedData"},
                        {"textBlockIndex", 3},
                        {"userDataAddress", 4096},
                        {"jsonImStr", "{}"},
                        {"sentenceOffset", 0},
                        {"timelineOffset", 12},
                        {"sampleRate", 22050}};
  for (const auto& item : talkerJson.items()) synthesisJson[item.key()] = item.value();
  synthesisJson["useAudioStreaming"] = true;
  Json phonemeJson = {{"cmd", "imKanaToImPhoneme"}, {"userDataAddress", 8}};
  for (const auto& item : talkerJson.items()) phonemeJson[item.key()] = item.value();
  phonemeJson["jsonImKanaStr"] = "{}";

  return {
      {MorvekInitCommand{"/lib/e.so"}, {{"cmd", "init"}, {"dllPath", "/lib/e.so"}}},
      {MorvekPlainCommand{Kind::dispose}, {{"cmd", "dispose"}}},
      {MorvekPlainCommand{Kind::unloadAllDic}, {{"cmd", "unloadAllDic"}}},
      {MorvekUnloadDicsCommand{{"a", "b"}}, {{"cmd", "unloadDics"}, {"keyList", {"a", "b"}}}},
      {MorvekKeyPathCommand{Kind::loadLangDic, "k", "/p"}, {{"cmd", "loadLangDic"}, {"key", "k"}, {"path", "/p"}}},
      {MorvekKeyCommand{Kind::unloadLangDic, "k"}, {{"cmd", "unloadLangDic"}, {"key", "k"}}},
      {MorvekKeyCommand{Kind::getLangDicVersion, "k"}, {{"cmd", "getLangDicVersion"}, {"key", "k"}}},
      {MorvekKeyPathCommand{Kind::loadVoiceDic, "v", "/v"}, {{"cmd", "loadVoiceDic"}, {"key", "v"}, {"path", "/v"}}},
      {MorvekKeyCommand{Kind::unloadVoiceDic, "v"}, {{"cmd", "unloadVoiceDic"}, {"key", "v"}}},
      {MorvekLoadWdicCommand{"w", "/t", "/b"},
       {{"cmd", "loadWdic"}, {"key", "w"}, {"txtPath", "/t"}, {"binPath", "/b"}}},
      {MorvekKeyCommand{Kind::unloadWdic, "w"}, {{"cmd", "unloadWdic"}, {"key", "w"}}},
      {MorvekKeyPathCommand{Kind::loadPdic, "p", "/p"}, {{"cmd", "loadPdic"}, {"key", "p"}, {"path", "/p"}}},
      {MorvekKeyCommand{Kind::unloadPdic, "p"}, {{"cmd", "unloadPdic"}, {"key", "p"}}},
      {MorvekKeyPathCommand{Kind::loadSdic, "s", "/s"}, {{"cmd", "loadSdic"}, {"key", "s"}, {"path", "/s"}}},
      {MorvekKeyCommand{Kind::unloadSdic, "s"}, {{"cmd", "unloadSdic"}, {"key", "s"}}},
      {MorvekKeyPathCommand{Kind::pathSetAdd, "k", "/a.wav"},
       {{"cmd", "pathSetAdd"}, {"key", "k"}, {"path", "/a.wav"}}},
      {MorvekKeyCommand{Kind::pathSetRemove, "k"}, {{"cmd", "pathSetRemove"}, {"key", "k"}}},
      {MorvekConvertSdicCommand{"/old", "/new"},
       {{"cmd", "convertSdicFromV1ToV2"}, {"srcPath", "/old"}, {"dstPath", "/new"}}},
      {MorvekTextToAnalyzedSentenceCommand{"あ。"}, {{"cmd", "textToAnalyzedSentence"}, {"text", "あ。"}}},
      {MorvekTextToJsonImStrCommand{"あ", "standard"},
       {{"cmd", "textToJsonImStr"}, {"text", "あ"}, {"vaxoldicKey", "standard"}}},
      {MorvekVaxoKanaCommand{"ア"}, {{"cmd", "vaxoKanaToJsonImKana"}, {"vaxoKana", "ア"}}},
      {MorvekImKanaToImPhonemeCommand{8, fusedTalker(), "{}"}, phonemeJson},
      {synthesis, synthesisJson},
      {MorvekProtectCommand{Kind::encodeImKana, "x"}, {{"cmd", "encodeImKana"}, {"plain", "x"}}},
      {MorvekProtectCommand{Kind::decodeImKana, "y"}, {{"cmd", "decodeImKana"}, {"cipher", "y"}}},
      {MorvekDecodeImKanaListCommand{{"c1", "c2"}}, {{"cmd", "decodeImKanaList"}, {"cipherList", {"c1", "c2"}}}},
      {MorvekOtherCommand{"confirm"}, {{"cmd", "confirm"}}},
  };
}

TEST(MorvekCommandTest, EveryKindHasACaseAndRoundTripsThroughItsMap) {
  std::set<Kind> covered;
  for (const auto& c : everyKind()) {
    const Kind kind = MorvekCommandFunc::kindOf(c.command);
    covered.insert(kind);
    EXPECT_EQ(MorvekCommandFunc::toJson(c.command).dump(), c.json.dump()) << c.json.dump();
    EXPECT_EQ(MorvekCommandFunc::fromJson(c.json), c.command) << c.json.dump();
    EXPECT_EQ(MorvekCommandFunc::nameOf(c.command), c.json.at("cmd").get<std::string>());
    if (kind != Kind::other) {
      EXPECT_EQ(MorvekCommandKindFunc::fromName(MorvekCommandKindFunc::name(kind)), kind);
    }
  }
  EXPECT_EQ(covered.size(), MorvekCommandKindFunc::kCount) << "a command kind without a case";
}

TEST(MorvekCommandTest, EveryKindButOtherIsRoutedToItsOwnReply) {
  for (const auto& row : MorvekCommandKindFunc::table()) {
    const MorvekReplyRoute expected = row.kind == Kind::other                            ? MorvekReplyRoute::blank
                                      : row.kind == Kind::jsonImStrToJsonSynthesizedData ? MorvekReplyRoute::synthesis
                                                                                         : MorvekReplyRoute::ownRecord;
    EXPECT_EQ(row.route, expected) << row.name;
  }
  EXPECT_EQ(MorvekCommandKindFunc::route(MorvekCommandKindFunc::fromName("convertSdicFromV1ToV2")),
            MorvekReplyRoute::ownRecord);
  EXPECT_EQ(MorvekCommandKindFunc::fromName("confirm"), Kind::other);
}

TEST(MorvekCommandTest, InterruptsKeepTheirValueAndBadArgumentsAreRefused) {
  EXPECT_EQ(MorvekCommandFunc::fromJson(Json{{"cmd", "cancel"}, {"isInterrupt", 1}}),
            MorvekCommand(MorvekInterrupt{"cancel", 1}));
  EXPECT_EQ(MorvekCommandFunc::fromJson(Json{{"cmd", "cancel"}, {"isInterrupt", 0}}),
            MorvekCommand(MorvekInterrupt{"cancel", 0}));
  EXPECT_EQ(MorvekCommandFunc::toJson(MorvekInterrupt{"resume", 1}).dump(), R"({"cmd":"resume","isInterrupt":1})");
  const Json broken[] = {
      Json{{"key", "k"}},
      Json{{"cmd", "loadLangDic"}, {"key", "k"}},
      Json{{"cmd", "unloadDics"}, {"keyList", "k"}},
      Json{{"cmd", "loadWdic"}, {"key", 1}, {"txtPath", "/t"}, {"binPath", "/b"}},
      Json{{"cmd", "decodeImKanaList"}, {"cipherList", {"a", 1}}},
      Json::array(),
  };
  for (const auto& json : broken) EXPECT_THROW(MorvekCommandFunc::fromJson(json), std::invalid_argument) << json.dump();
}

}  // namespace
}  // namespace tavrin
