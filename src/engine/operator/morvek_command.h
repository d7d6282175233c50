#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavrin {

// Every command the engine worker runs by name. `other` stands for any other name (the
// operator's barrier among them), which the worker answers with ok and no data.
enum class MorvekCommandKind {
  init,
  dispose,
  unloadAllDic,
  unloadDics,
  loadLangDic,
  unloadLangDic,
  getLangDicVersion,
  loadVoiceDic,
  unloadVoiceDic,
  loadWdic,
  unloadWdic,
  loadPdic,
  unloadPdic,
  loadSdic,
  unloadSdic,
  pathSetAdd,
  pathSetRemove,
  convertSdicFromV1ToV2,
  textToAnalyzedSentence,
  textToJsonImStr,
  vaxoKanaToJsonImKana,
  imKanaToImPhoneme,
  jsonImStrToJsonSynthesizedData,
  encodeImKana,
  decodeImKana,
  decodeImKanaList,
  other,
};

// How the operator takes a command's replies: its own complete record ends it; a synthesis
// streams its data before the record that ends it; anything else ends with a blank ok record.
enum class MorvekReplyRoute { ownRecord, synthesis, blank };

struct MorvekCommandKindInfo {
  MorvekCommandKind kind;
  std::string_view name;
  MorvekReplyRoute route;
};

// The one table of command kinds: each kind's name on the wire and how its replies are routed.
namespace MorvekCommandKindFunc {
inline constexpr std::size_t kCount = static_cast<std::size_t>(MorvekCommandKind::other) + 1;
const std::array<MorvekCommandKindInfo, kCount>& table();
std::string_view name(MorvekCommandKind kind);
MorvekReplyRoute route(MorvekCommandKind kind);
// `other` for a name outside the table.
MorvekCommandKind fromName(std::string_view name);
}  // namespace MorvekCommandKindFunc

// One command per struct; a struct shared by several kinds carries its kind.
struct MorvekInitCommand {
  std::string dllPath;
  bool operator==(const MorvekInitCommand&) const = default;
};
// dispose, unloadAllDic.
struct MorvekPlainCommand {
  MorvekCommandKind kind = MorvekCommandKind::dispose;
  bool operator==(const MorvekPlainCommand&) const = default;
};
struct MorvekUnloadDicsCommand {
  std::vector<std::string> keyList;
  bool operator==(const MorvekUnloadDicsCommand&) const = default;
};
// unloadLangDic, getLangDicVersion, unloadVoiceDic, unloadWdic, unloadPdic, unloadSdic, pathSetRemove.
struct MorvekKeyCommand {
  MorvekCommandKind kind = MorvekCommandKind::unloadLangDic;
  std::string key;
  bool operator==(const MorvekKeyCommand&) const = default;
};
// loadLangDic, loadVoiceDic, loadPdic, loadSdic, pathSetAdd.
struct MorvekKeyPathCommand {
  MorvekCommandKind kind = MorvekCommandKind::loadLangDic;
  std::string key;
  std::string path;
  bool operator==(const MorvekKeyPathCommand&) const = default;
};
struct MorvekLoadWdicCommand {
  std::string key;
  std::string txtPath;
  std::string binPath;
  bool operator==(const MorvekLoadWdicCommand&) const = default;
};
struct MorvekConvertSdicCommand {
  std::string srcPath;
  std::string dstPath;
  bool operator==(const MorvekConvertSdicCommand&) const = default;
};
struct MorvekTextToAnalyzedSentenceCommand {
  std::string text;
  bool operator==(const MorvekTextToAnalyzedSentenceCommand&) const = default;
};
struct MorvekTextToJsonImStrCommand {
  std::string text;
  std::string vaxoldicKey;
  bool operator==(const MorvekTextToJsonImStrCommand&) const = default;
};
struct MorvekVaxoKanaCommand {
  std::string vaxoKana;
  bool operator==(const MorvekVaxoKanaCommand&) const = default;
};

// What a request sets on the talker: the arguments the phoneme and synthesis commands share.
struct MorvekTalkerArgs {
  std::string vaxoldicKey;
  std::string vaxovdicKey;
  nlohmann::ordered_json voiceTuning = nlohmann::ordered_json::object();  // the character's tuning, JSON form
  double masterVolume = 1.0;
  bool isFusion = false;
  std::optional<std::string> baseKey;
  std::optional<std::string> additionalKey;
  std::optional<std::string> level;  // "level1" or "level2"
  bool operator==(const MorvekTalkerArgs&) const = default;
};

struct MorvekImKanaToImPhonemeCommand {
  std::int64_t userDataAddress = 0;
  MorvekTalkerArgs talker;
  std::string jsonImKanaStr;
  bool operator==(const MorvekImKanaToImPhonemeCommand&) const = default;
};
struct MorvekSynthesisCommand {
  std::int64_t textBlockIndex = 0;
  std::int64_t userDataAddress = 0;
  std::string jsonImStr;
  std::int64_t sentenceOffset = 0;
  std::int64_t timelineOffset = 0;
  std::int64_t sampleRate = 0;
  MorvekTalkerArgs talker;
  bool useAudioStreaming = false;
  bool operator==(const MorvekSynthesisCommand&) const = default;
};
// encodeImKana (text = plain) and decodeImKana (text = cipher).
struct MorvekProtectCommand {
  MorvekCommandKind kind = MorvekCommandKind::encodeImKana;
  std::string text;
  bool operator==(const MorvekProtectCommand&) const = default;
};
// Many stored texts decoded in one request (a project's blocks when it is opened); each text is
// answered on its own, so one that cannot be decoded does not fail the others.
struct MorvekDecodeImKanaListCommand {
  std::vector<std::string> cipherList;
  bool operator==(const MorvekDecodeImKanaListCommand&) const = default;
};
// "cancel" or "resume"; only isInterrupt 1 counts. Never answered.
struct MorvekInterrupt {
  std::string cmd;
  std::int64_t isInterrupt = 1;
  bool operator==(const MorvekInterrupt&) const = default;
};
// A name outside the table (the operator's "confirm" barrier).
struct MorvekOtherCommand {
  std::string cmd;
  bool operator==(const MorvekOtherCommand&) const = default;
};

// A message to the engine worker, moved across the thread as it is.
using MorvekCommand =
    std::variant<MorvekInitCommand, MorvekPlainCommand, MorvekUnloadDicsCommand, MorvekKeyCommand, MorvekKeyPathCommand,
                 MorvekLoadWdicCommand, MorvekConvertSdicCommand, MorvekTextToAnalyzedSentenceCommand,
                 MorvekTextToJsonImStrCommand, MorvekVaxoKanaCommand, MorvekImKanaToImPhonemeCommand,
                 MorvekSynthesisCommand, MorvekProtectCommand, MorvekDecodeImKanaListCommand, MorvekInterrupt,
                 MorvekOtherCommand>;

namespace MorvekCommandFunc {
// The kind a command runs as; an interrupt counts as `other`.
MorvekCommandKind kindOf(const MorvekCommand& command);
// The command's name as the worker's reply carries it ("cancel" for that interrupt).
std::string nameOf(const MorvekCommand& command);
inline bool isInterrupt(const MorvekCommand& command) { return std::holds_alternative<MorvekInterrupt>(command); }

// The command map: "cmd" first, then the arguments by their names (for logs and tests).
nlohmann::ordered_json toJson(const MorvekCommand& command);
// Reads a command map. Throws std::invalid_argument for a missing "cmd", a missing argument or
// one of the wrong type; a struct shared by several kinds is checked against its kind.
MorvekCommand fromJson(const nlohmann::ordered_json& json);
}  // namespace MorvekCommandFunc

}  // namespace tavrin
