#include "engine/operator/morvek_isolate.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/morvek/library.h"
#include "engine/morvek/morvek_binding.h"
#include "engine/morvek/out_event_handler.h"
#include "engine/morvek/path_set.h"
#include "engine/morvek/sentence_analyze_result_elm_json_converter.h"
#include "engine/morvek/talker.h"
#include "engine/morvek/text_analyze_result.h"
#include "engine/morvek/user_dic_converter.h"
#include "engine/morvek/vaxo_kana_converter.h"
#include "engine/morvek/word_dic_parser.h"
#include "engine/operator/im_kana_protector.h"
#include "engine/operator/morvek_command_args.h"
#include "engine/operator/morvek_isolate_result_func.h"
#include "engine/operator/synthesis.h"
#include "engine/operator/tts_engine.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;
using Args = MorvekCommandArgs;

constexpr const char* kSynthesisCmd = "jsonImStrToJsonSynthesizedData";

MorvekIsolateResult complete(const std::string& cmd, ErrorCode code, std::string breakLocation = {},
                             std::string errorMsg = {}, Json data = Json::object()) {
  return MorvekIsolateResult(cmd, IsolateProcessEnum::complete, std::move(breakLocation), code, std::move(errorMsg),
                             std::move(data));
}

UserData& userDataOf(const MorvekCommand& command) {
  const std::int64_t address = Args::integer(command, "userDataAddress");
  if (address == 0) throw std::invalid_argument("argument userDataAddress must not be null");
  return *reinterpret_cast<UserData*>(static_cast<std::uintptr_t>(address));
}

TalkerPreparation preparationOf(const MorvekCommand& command) {
  TalkerPreparation p;
  p.vaxoldicKey = Args::text(command, "vaxoldicKey");
  p.vaxovdicKey = Args::text(command, "vaxovdicKey");
  p.isFusion = Args::boolean(command, "isFusion");
  p.baseKey = Args::optionalText(command, "baseKey").value_or("");
  p.additionalKey = Args::optionalText(command, "additionalKey").value_or("");
  if (const auto level = Args::optionalText(command, "level")) {
    p.level = MergeProsodyLevelFunc::fromName(*level);
    if (!p.level) throw std::invalid_argument("unknown prosody level " + *level);
  }
  p.masterVolume = Args::real(command, "masterVolume");
  p.tuning = TalkerTuning::fromJson(Args::object(command, "voiceTuning"));
  return p;
}

// The worker's state: created by "init", living as long as the worker.
class MorvekWorker {
 public:
  MorvekWorker(const MorvekPayload& payload, MorvekIsolateContext& context) : payload_(payload), context_(context) {}

  void run() {
    while (auto message = context_.take()) {
      if (!message->is_object()) continue;
      const auto cmdIt = message->find("cmd");
      const std::string cmd = cmdIt != message->end() && cmdIt->is_string() ? cmdIt->get<std::string>() : "";
      const auto interrupt = message->find("isInterrupt");
      if (interrupt != message->end() && !interrupt->is_null()) {
        if (interrupt->is_number_integer() && interrupt->get<std::int64_t>() == 1) {
          if (cmd == "cancel") cancel_ = true;
          if (cmd == "resume") cancel_ = false;
        }
        continue;
      }
      if (cancel_) {
        send(complete(cmd, ErrorCode::userCanceled));
        cancel_ = false;
        continue;
      }
      try {
        runCommand(cmd, *message);
      } catch (const std::exception& error) {
        send(complete(cmd, ErrorCode::internalError, "", error.what()));
      } catch (...) {
        send(complete(cmd, ErrorCode::internalError, "", "unknown error"));
      }
      cancel_ = false;
    }
  }

 private:
  void send(const MorvekIsolateResult& record) { context_.send(payload_(record)); }

  Talker& talker() {
    if (!talker_) throw std::logic_error("the engine worker has not been initialised");
    return *talker_;
  }
  PathSet& pathSet() {
    if (!pathSet_) throw std::logic_error("the engine worker has not been initialised");
    return *pathSet_;
  }
  TtsEngine& ttsEngine() {
    if (!ttsEngine_) throw std::logic_error("the engine worker has not been initialised");
    return *ttsEngine_;
  }

  void runCommand(const std::string& cmd, const MorvekCommand& c) {
    if (cmd == "init") return init(c);
    if (cmd == "dispose") return send(complete(cmd, ttsEngine().dispose()));
    if (cmd == "unloadAllDic") return send(complete(cmd, ttsEngine().unloadAllDic(talker())));
    if (cmd == "unloadDics") {
      const auto keys = Args::textList(c, "keyList");
      ErrorCode code = ErrorCode::ok;
      for (const auto& key : keys) code = ttsEngine()._unloadDic(talker(), key);
      return send(complete(cmd, code));
    }
    if (cmd == "loadLangDic") return send(complete(cmd, talker().loadLangDic(Args::text(c, "key"), Args::text(c, "path"))));
    if (cmd == "unloadLangDic") return send(complete(cmd, talker().unloadLangDic(Args::text(c, "key"))));
    if (cmd == "getLangDicVersion") {
      return send(complete(cmd, ErrorCode::ok, "", "", Json{{"version", talker().getLangDicVersion(Args::text(c, "key"))}}));
    }
    if (cmd == "loadVoiceDic") return send(complete(cmd, talker().loadVoiceDic(Args::text(c, "key"), Args::text(c, "path"))));
    if (cmd == "unloadVoiceDic") return send(complete(cmd, talker().unloadVoiceDic(Args::text(c, "key"))));
    if (cmd == "loadWdic") {
      const std::string key = Args::text(c, "key");
      const std::string txtPath = Args::text(c, "txtPath");
      const std::string binPath = Args::text(c, "binPath");
      Talker& t = talker();
      const ErrorCode compiled = WordDicParser(binding_).toBinDic(txtPath, binPath);
      if (compiled != ErrorCode::ok) return send(complete(cmd, compiled, "toBinDic"));
      return send(complete(cmd, t.loadUserWordDic(key, binPath), "loadWdic"));
    }
    if (cmd == "unloadWdic") return send(complete(cmd, talker().unloadUserWordDic(Args::text(c, "key"))));
    if (cmd == "loadPdic" || cmd == "loadSdic") {
      return send(complete(cmd, talker().loadUserEKeywordRepDicFromText(Args::text(c, "key"), Args::text(c, "path"))));
    }
    if (cmd == "unloadPdic" || cmd == "unloadSdic") {
      return send(complete(cmd, talker().unloadUserEKeywordRepDic(Args::text(c, "key"))));
    }
    if (cmd == "pathSetAdd") return send(complete(cmd, pathSet().add(Args::text(c, "key"), Args::text(c, "path"))));
    if (cmd == "pathSetRemove") return send(complete(cmd, pathSet().remove(Args::text(c, "key"))));
    if (cmd == "convertSdicFromV1ToV2") {
      const std::string source = Args::text(c, "srcPath");
      const std::string destination = Args::text(c, "dstPath");
      talker();
      return send(complete(cmd, UserDicConverter(binding_).symbolDicToEKeywordRepDic(source, destination)));
    }
    if (cmd == "textToAnalyzedSentence") {
      TextAnalyzeResult result;
      const ErrorCode code = talker().textAnalyze(Args::text(c, "text"), result);
      const Json list = code == ErrorCode::ok ? SentenceAnalyzeResultElmJsonConverter::toJsonList(result.sentence)
                                              : Json::array();
      return send(complete(cmd, code, "", "", Json{{"sentenceAnalyzeResultElmList", list}}));
    }
    if (cmd == "textToJsonImStr") {
      const std::string text = Args::text(c, "text");
      const auto record = Synthesis::textToJsonImStr(binding_, talker(), Args::text(c, "vaxoldicKey"), text);
      return send(MorvekIsolateResultFunc::toParentFuncResult(record, cmd));
    }
    if (cmd == "vaxoKanaToJsonImKana") {
      const std::string kana = Args::text(c, "vaxoKana");
      talker();
      const std::string json = VaxoKanaConverter(binding_).toImKana(kana);
      return send(complete(cmd, ErrorCode::ok, "finish", "", Json{{"jsonImStr", json}}));
    }
    if (cmd == "imKanaToImPhoneme") return imKanaToImPhoneme(cmd, c);
    if (cmd == kSynthesisCmd) return synthesize(cmd, c);
    if (cmd == "encodeImKana" || cmd == "decodeImKana") return protect(cmd, c);
    // Any other name (the operator's barrier among them) is no failure.
    send(complete(cmd, ErrorCode::ok));
  }

  void init(const MorvekCommand& c) {
    const std::string dllPath = Args::text(c, "dllPath");
    if (binding_) throw std::logic_error("the engine worker is already initialised");
    binding_ = std::make_shared<MorvekBinding>(dllPath);
    ttsEngine_ = std::make_unique<TtsEngine>(std::make_shared<Library>(binding_));
    const ErrorCode code = ttsEngine_->init();
    // Made whatever the library's start answered, as later commands expect them.
    talker_ = std::make_unique<Talker>(binding_);
    pathSet_ = std::make_unique<PathSet>(binding_);
    send(complete("init", code));
  }

  void imKanaToImPhoneme(const std::string& cmd, const MorvekCommand& c) {
    UserData& userData = userDataOf(c);
    const TalkerPreparation preparation = preparationOf(c);
    const std::string jsonImKanaStr = Args::text(c, "jsonImKanaStr");
    const Json failed{{"jsonImPhonemeStr", Synthesis::kEmptyImPhoneme}};
    auto record = Synthesis::prepareTalker(binding_, talker(), preparation);
    if (record.errorCode() == ErrorCode::ok) {
      record = Synthesis::imKanaToImPhoneme(binding_, talker(), eventHandler_, userData, jsonImKanaStr);
    }
    if (record.errorCode() != ErrorCode::ok) record = record.withData(failed);
    send(MorvekIsolateResultFunc::toParentFuncResult(record, cmd));
  }

  void synthesize(const std::string& cmd, const MorvekCommand& c) {
    const auto indexIt = c.find("textBlockIndex");
    const Json textBlockIndex = indexIt != c.end() ? *indexIt : Json();
    UserData& userData = userDataOf(c);
    const std::string talkerId = UserDataFunc::talkerId(userData);
    const std::string jsonImStr = Args::text(c, "jsonImStr");
    const std::int64_t sentenceOffset = Args::integer(c, "sentenceOffset");
    const std::int64_t timelineOffset = Args::integer(c, "timelineOffset");
    const std::int64_t sampleRate = Args::integer(c, "sampleRate");
    const bool streaming = Args::boolean(c, "useAudioStreaming");
    if (sampleRate <= 0 || sampleRate > 1'000'000) throw std::invalid_argument("argument sampleRate is out of range");
    if (sentenceOffset < 0 || timelineOffset < 0) throw std::invalid_argument("offsets must not be negative");
    const TalkerPreparation preparation = preparationOf(c);
    const int rate = static_cast<int>(sampleRate);

    auto finalData = [&](Json total) {
      return Json{{"isUnitEnd", 1},
                  {"unitTotalMsec", std::move(total)},
                  {"synthesisData", MorvekSynthesisData{talkerId, {}, {}, {}}.toJson()},
                  {"sampleRate", rate},
                  {"textBlockIndex", textBlockIndex}};
    };

    const auto prepared = Synthesis::prepareTalker(binding_, talker(), preparation);
    if (prepared.errorCode() != ErrorCode::ok) {
      return send(MorvekIsolateResultFunc::toParentFuncResult(prepared, cmd, IsolateProcessEnum::complete, finalData(0)));
    }
    talker().setPathSet(pathSet());

    auto onChunk = [&](OutEventId, const MorvekSynthesisData& chunk) {
      send(MorvekIsolateResult(cmd, IsolateProcessEnum::processing, "", ErrorCode::ok, "",
                               Json{{"synthesisData", chunk.toJson()}, {"sampleRate", rate}, {"textBlockIndex", textBlockIndex}}));
    };
    const auto run = Synthesis::jsonImStrToJsonSynthesizedData(
        binding_, talker(), eventHandler_, userData, onChunk, jsonImStr, rate, static_cast<std::size_t>(sentenceOffset),
        static_cast<std::size_t>(timelineOffset), streaming ? OutEventHandlerMode::stream : OutEventHandlerMode::sync);
    send(MorvekIsolateResultFunc::toParentFuncResult(run, cmd, IsolateProcessEnum::complete,
                                                     finalData(userData.unitTotalMsec)));
  }

  void protect(const std::string& cmd, const MorvekCommand& c) {
    const bool encode = cmd == "encodeImKana";
    const std::string input = Args::text(c, encode ? "plain" : "cipher");
    talker();
    ImKanaProtector protector(binding_);
    const auto result = encode ? protector.encode(input) : protector.decode(input);
    const MorvekIsolateResult step =
        result.code == ErrorCode::ok
            ? complete("finish", ErrorCode::ok, "", "", Json{{encode ? "cipher" : "plain", result.text}})
            : complete(encode ? "encode" : "decode", result.code);
    send(MorvekIsolateResultFunc::toParentFuncResult(step, cmd));
  }

  const MorvekPayload& payload_;
  MorvekIsolateContext& context_;
  bool cancel_ = false;
  std::shared_ptr<MorvekBinding> binding_;
  std::unique_ptr<TtsEngine> ttsEngine_;
  // Sinks made on the talker point into the event handler, so it outlives the talker.
  OutEventHandler eventHandler_;
  std::unique_ptr<Talker> talker_;
  std::unique_ptr<PathSet> pathSet_;
};

}  // namespace

std::string MorvekIsolate::morvekPayload(const MorvekIsolateResult& record) { return record.toJsonText(); }

void MorvekIsolate::morvekHandler(const MorvekPayload& payload, MorvekIsolateContext& context) {
  MorvekWorker(payload, context).run();
}

}  // namespace tavrin
