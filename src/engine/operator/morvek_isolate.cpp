#include "engine/operator/morvek_isolate.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/internal/im_kana_protector.h"
#include "engine/internal/morvek/library.h"
#include "engine/internal/morvek/morvek_binding.h"
#include "engine/internal/morvek/out_event_handler.h"
#include "engine/internal/morvek/path_set.h"
#include "engine/internal/morvek/talker.h"
#include "engine/internal/morvek/text_analyze_result.h"
#include "engine/internal/morvek/user_dic_converter.h"
#include "engine/internal/morvek/vaxo_kana_converter.h"
#include "engine/internal/morvek/word_dic_parser.h"
#include "engine/internal/sentence_analyze_result_elm_json_converter.h"
#include "engine/internal/synthesis.h"
#include "engine/internal/tts_engine.h"
#include "engine/operator/internal/morvek_isolate_result_func.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;
using Kind = MorvekCommandKind;

MorvekIsolateResult complete(const std::string& cmd, ErrorCode code, std::string breakLocation = {},
                             std::string errorMsg = {}, Json data = Json::object()) {
  return MorvekIsolateResult(cmd, IsolateProcessEnum::complete, std::move(breakLocation), code, std::move(errorMsg),
                             std::move(data));
}

MorvekIsolateResult complete(const std::string& cmd, ErrorCode code, std::string breakLocation, std::string errorMsg,
                             MorvekIsolateResult::TypedData data) {
  return MorvekIsolateResult(cmd, IsolateProcessEnum::complete, std::move(breakLocation), code, std::move(errorMsg),
                             std::move(data));
}

std::string nameOf(Kind kind) { return std::string(MorvekCommandKindFunc::name(kind)); }

UserData& userDataOf(std::int64_t address) {
  if (address == 0) throw std::invalid_argument("argument userDataAddress must not be null");
  return *reinterpret_cast<UserData*>(static_cast<std::uintptr_t>(address));
}

TalkerPreparation preparationOf(const MorvekTalkerArgs& args) {
  TalkerPreparation p;
  p.vaxoldicKey = args.vaxoldicKey;
  p.vaxovdicKey = args.vaxovdicKey;
  p.isFusion = args.isFusion;
  p.baseKey = args.baseKey.value_or("");
  p.additionalKey = args.additionalKey.value_or("");
  if (args.level) {
    p.level = MergeProsodyLevelFunc::fromName(*args.level);
    if (!p.level) throw std::invalid_argument("unknown prosody level " + *args.level);
  }
  p.masterVolume = args.masterVolume;
  p.tuning = TalkerTuning::fromJson(args.voiceTuning);
  return p;
}

[[noreturn]] void misfit(Kind kind) {
  throw std::logic_error("a command of kind " + nameOf(kind) + " does not fit its arguments");
}

// The worker's state: created by "init", living as long as the worker.
class MorvekWorker {
 public:
  explicit MorvekWorker(MorvekIsolateContext& context) : context_(context) {}

  void run() {
    while (auto message = context_.take()) {
      if (const auto* interrupt = std::get_if<MorvekInterrupt>(&*message)) {
        if (interrupt->isInterrupt == 1) {
          if (interrupt->cmd == "cancel") cancel_ = true;
          if (interrupt->cmd == "resume") cancel_ = false;
        }
        continue;
      }
      const std::string cmd = MorvekCommandFunc::nameOf(*message);
      if (cancel_) {
        send(complete(cmd, ErrorCode::userCanceled));
        cancel_ = false;
        continue;
      }
      try {
        std::visit([this](const auto& command) { handle(command); }, *message);
      } catch (const std::exception& error) {
        send(complete(cmd, ErrorCode::internalError, "", error.what()));
      } catch (...) {
        send(complete(cmd, ErrorCode::internalError, "", "unknown error"));
      }
      cancel_ = false;
    }
  }

 private:
  void send(MorvekIsolateResult record) { context_.send(std::move(record)); }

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

  void handle(const MorvekInitCommand& c) {
    if (binding_) throw std::logic_error("the engine worker is already initialised");
    binding_ = std::make_shared<MorvekBinding>(c.dllPath);
    ttsEngine_ = std::make_unique<TtsEngine>(std::make_shared<Library>(binding_));
    const ErrorCode code = ttsEngine_->init();
    // Made whatever the library's start answered, as later commands expect them.
    talker_ = std::make_unique<Talker>(binding_);
    pathSet_ = std::make_unique<PathSet>(binding_);
    send(complete(nameOf(Kind::init), code));
  }

  void handle(const MorvekPlainCommand& c) {
    switch (c.kind) {
      case Kind::dispose:
        return send(complete(nameOf(c.kind), ttsEngine().dispose()));
      case Kind::unloadAllDic:
        return send(complete(nameOf(c.kind), ttsEngine().unloadAllDic(talker())));
      default:
        misfit(c.kind);
    }
  }

  void handle(const MorvekUnloadDicsCommand& c) {
    ErrorCode code = ErrorCode::ok;
    for (const auto& key : c.keyList) code = ttsEngine().unloadDic(talker(), key);
    send(complete(nameOf(Kind::unloadDics), code));
  }

  void handle(const MorvekKeyCommand& c) {
    const std::string cmd = nameOf(c.kind);
    switch (c.kind) {
      case Kind::unloadLangDic:
        return send(complete(cmd, talker().unloadLangDic(c.key)));
      case Kind::getLangDicVersion:
        return send(complete(cmd, ErrorCode::ok, "", "", MorvekTextData{"version", talker().getLangDicVersion(c.key)}));
      case Kind::unloadVoiceDic:
        return send(complete(cmd, talker().unloadVoiceDic(c.key)));
      case Kind::unloadWdic:
        return send(complete(cmd, talker().unloadUserWordDic(c.key)));
      case Kind::unloadPdic:
      case Kind::unloadSdic:
        return send(complete(cmd, talker().unloadUserEKeywordRepDic(c.key)));
      case Kind::pathSetRemove:
        return send(complete(cmd, pathSet().remove(c.key)));
      default:
        misfit(c.kind);
    }
  }

  void handle(const MorvekKeyPathCommand& c) {
    const std::string cmd = nameOf(c.kind);
    switch (c.kind) {
      case Kind::loadLangDic:
        return send(complete(cmd, talker().loadLangDic(c.key, c.path)));
      case Kind::loadVoiceDic:
        return send(complete(cmd, talker().loadVoiceDic(c.key, c.path)));
      case Kind::loadPdic:
      case Kind::loadSdic:
        return send(complete(cmd, talker().loadUserEKeywordRepDicFromText(c.key, c.path)));
      case Kind::pathSetAdd:
        return send(complete(cmd, pathSet().add(c.key, c.path)));
      default:
        misfit(c.kind);
    }
  }

  void handle(const MorvekLoadWdicCommand& c) {
    const std::string cmd = nameOf(Kind::loadWdic);
    Talker& t = talker();
    const ErrorCode compiled = WordDicParser(binding_).toBinDic(c.txtPath, c.binPath);
    if (compiled != ErrorCode::ok) return send(complete(cmd, compiled, "toBinDic"));
    send(complete(cmd, t.loadUserWordDic(c.key, c.binPath), "loadWdic"));
  }

  void handle(const MorvekConvertSdicCommand& c) {
    talker();
    send(complete(nameOf(Kind::convertSdicFromV1ToV2),
                  UserDicConverter(binding_).symbolDicToEKeywordRepDic(c.srcPath, c.dstPath)));
  }

  void handle(const MorvekTextToAnalyzedSentenceCommand& c) {
    TextAnalyzeResult result;
    const ErrorCode code = talker().textAnalyze(c.text, result);
    MorvekAnalyzedSentences sentences;
    if (code == ErrorCode::ok) sentences.list = std::move(result.sentence);
    send(complete(nameOf(Kind::textToAnalyzedSentence), code, "", "", std::move(sentences)));
  }

  void handle(const MorvekTextToJsonImStrCommand& c) {
    const auto record = Synthesis::textToJsonImStr(binding_, talker(), c.vaxoldicKey, c.text);
    send(MorvekIsolateResultFunc::toParentFuncResult(record, nameOf(Kind::textToJsonImStr)));
  }

  void handle(const MorvekVaxoKanaCommand& c) {
    talker();
    const std::string json = VaxoKanaConverter(binding_).toImKana(c.vaxoKana);
    send(complete(nameOf(Kind::vaxoKanaToJsonImKana), ErrorCode::ok, "finish", "", MorvekTextData{"jsonImStr", json}));
  }

  void handle(const MorvekImKanaToImPhonemeCommand& c) {
    UserData& userData = userDataOf(c.userDataAddress);
    const TalkerPreparation preparation = preparationOf(c.talker);
    const Json failed{{"jsonImPhonemeStr", Synthesis::kEmptyImPhoneme}};
    auto record = Synthesis::prepareTalker(binding_, talker(), preparation);
    if (record.errorCode() == ErrorCode::ok) {
      record = Synthesis::imKanaToImPhoneme(binding_, talker(), eventHandler_, userData, c.jsonImKanaStr);
    }
    if (record.errorCode() != ErrorCode::ok) record = record.withData(failed);
    send(MorvekIsolateResultFunc::toParentFuncResult(record, nameOf(Kind::imKanaToImPhoneme)));
  }

  void handle(const MorvekSynthesisCommand& c) {
    const std::string cmd = nameOf(Kind::jsonImStrToJsonSynthesizedData);
    UserData& userData = userDataOf(c.userDataAddress);
    const std::string talkerId = UserDataFunc::talkerId(userData);
    if (c.sampleRate <= 0 || c.sampleRate > 1'000'000)
      throw std::invalid_argument("argument sampleRate is out of range");
    if (c.sentenceOffset < 0 || c.timelineOffset < 0) throw std::invalid_argument("offsets must not be negative");
    const TalkerPreparation preparation = preparationOf(c.talker);
    const int rate = static_cast<int>(c.sampleRate);

    auto end = [&](const MorvekIsolateResult& step, std::optional<double> total) {
      return MorvekIsolateResult(
          cmd, IsolateProcessEnum::complete, step.cmd(), step.errorCode(),
          step.breakLocation().empty() ? step.errorMsg() : step.breakLocation() + step.errorMsg(),
          MorvekSynthesisRecord::unitEnd(talkerId, total, rate, c.textBlockIndex));
    };

    const auto prepared = Synthesis::prepareTalker(binding_, talker(), preparation);
    if (prepared.errorCode() != ErrorCode::ok) return send(end(prepared, std::nullopt));
    talker().setPathSet(pathSet());

    auto onChunk = [&](OutEventId, MorvekSynthesisData chunk) {
      send(MorvekIsolateResult(cmd, IsolateProcessEnum::processing, "", ErrorCode::ok, "",
                               MorvekSynthesisRecord::chunk(std::move(chunk), rate, c.textBlockIndex)));
      // The engine goes straight on with the rest of the text. When the scheduler has queued the
      // UI thread, just woken for this chunk, behind this thread on one CPU, it would wait for a
      // scheduler tick (milliseconds) before it could pass the chunk on to the player; letting it
      // go first costs one system call when no thread is waiting.
      std::this_thread::yield();
    };
    const auto spoken = Synthesis::jsonImStrToJsonSynthesizedData(
        binding_, talker(), eventHandler_, userData, onChunk, c.jsonImStr, rate,
        static_cast<std::size_t>(c.sentenceOffset), static_cast<std::size_t>(c.timelineOffset),
        c.useAudioStreaming ? OutEventHandlerMode::stream : OutEventHandlerMode::sync);
    send(end(spoken, userData.unitTotalMsec));
  }

  void handle(const MorvekProtectCommand& c) {
    if (c.kind != Kind::encodeImKana && c.kind != Kind::decodeImKana) misfit(c.kind);
    const bool encode = c.kind == Kind::encodeImKana;
    talker();
    ImKanaProtector protector(binding_);
    const auto result = encode ? protector.encode(c.text) : protector.decode(c.text);
    const MorvekIsolateResult step =
        result.code == ErrorCode::ok
            ? complete("finish", ErrorCode::ok, "", "", MorvekTextData{encode ? "cipher" : "plain", result.text})
            : complete(encode ? "encode" : "decode", result.code);
    send(MorvekIsolateResultFunc::toParentFuncResult(step, nameOf(c.kind)));
  }

  void handle(const MorvekDecodeImKanaListCommand& c) {
    talker();
    ImKanaProtector protector(binding_);
    MorvekDecodedTexts decoded;
    decoded.list.reserve(c.cipherList.size());
    try {
      for (auto& result : protector.decodeList(c.cipherList)) {
        decoded.list.push_back({result.code, std::move(result.text)});
      }
    } catch (const std::exception&) {
      // No library to decode with: every text fails as its own decode command would.
      decoded.list.assign(c.cipherList.size(), {ErrorCode::internalError, {}});
    }
    send(complete(nameOf(Kind::decodeImKanaList), ErrorCode::ok, "finish", "", std::move(decoded)));
  }

  void handle(const MorvekInterrupt&) {}

  // Any other name (the operator's barrier among them) is no failure.
  void handle(const MorvekOtherCommand& c) { send(complete(c.cmd, ErrorCode::ok)); }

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

void MorvekIsolate::morvekHandler(MorvekIsolateContext& context) { MorvekWorker(context).run(); }

}  // namespace tavrin
