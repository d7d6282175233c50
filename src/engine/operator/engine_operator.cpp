#include "engine/operator/engine_operator.h"

#include <stdexcept>
#include <utility>

#include "engine/interlanguage/interlanguage.h"
#include "engine/morvek/sentence_analyze_result_elm_json_converter.h"
#include "engine/operator/morvek_command_builder.h"
#include "engine/operator/sentence_text.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

std::optional<std::string> textIn(const Json& data, const char* key) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

EngineOperator::EngineOperator(std::shared_ptr<EngineLog> log, std::shared_ptr<EngineOperatorSettings> settings,
                               std::filesystem::path engineLibraryPath, Clock& clock, MorvekOperator::Handler handler)
    : log_(std::move(log)),
      settings_(std::move(settings)),
      engineLibraryPath_(std::move(engineLibraryPath)),
      morvek_(*log_, clock, std::move(handler)) {}

QCoro::Task<void> EngineOperator::init() {
  const ErrorCode code = co_await morvek_.init(engineLibraryPath_.string());
  if (code != ErrorCode::ok) {
    log_->error(ErrorCodeFunc::toString(code) + ": Failed Morvek initialized.");
    throw std::runtime_error("Failed Morvek initialized.");
  }
}

QCoro::Task<void> EngineOperator::abort() { co_await morvek_.abort(); }

QCoro::Task<void> EngineOperator::dispose() {
  ErrorCode code = ErrorCode::internalError;
  try {
    code = co_await morvek_.dispose();
  } catch (const std::exception& error) {
    log_->error(error.what());
  }
  if (code != ErrorCode::ok) log_->error(ErrorCodeFunc::toString(code) + ": Failed Morvek disposed.");
}

Subscription EngineOperator::getMorvekSynthesizedDataSubjectListener(SynthesizedDataCallback callback) {
  return morvek_.synthesizedDataSubject().listen([this, callback = std::move(callback)](const Json& record) {
    int index;
    bool isUnitEnd;
    std::optional<double> total;
    MorvekSynthesisData chunk;
    int sampleRate;
    try {
      index = static_cast<int>(record.at("textBlockIndex").get<std::int64_t>());
      const auto end = record.find("isUnitEnd");
      isUnitEnd = end != record.end() && end->is_number_integer() && end->get<std::int64_t>() == 1;
      if (const auto msec = record.find("unitTotalMsec"); msec != record.end() && msec->is_number()) {
        total = msec->get<double>();
      }
      chunk = MorvekSynthesisData::fromJson(record.at("synthesisData"));
      sampleRate = static_cast<int>(record.at("sampleRate").get<std::int64_t>());
    } catch (const std::exception& error) {
      log_->error(std::string("Unreadable synthesis record: ") + error.what());
      return;
    }
    callback(index, isUnitEnd, total, chunk, sampleRate);
  });
}

TesmoErrorCode EngineOperator::_toTesmoErrorCode(ErrorCode code) {
  switch (code) {
    case ErrorCode::ok: return TesmoErrorCode::ok;
    case ErrorCode::format: return TesmoErrorCode::formatError;
    case ErrorCode::noent: return TesmoErrorCode::notExist;
    case ErrorCode::alreadyLoaded: return TesmoErrorCode::alreadyLoaded;
    case ErrorCode::noLoaded: return TesmoErrorCode::noLoaded;
    case ErrorCode::userCanceled: return TesmoErrorCode::userCanceled;
    case ErrorCode::semnFormat: return TesmoErrorCode::semnFormat;
    default:
      log_->debug("Morvek Engine ErrorCode: " + ErrorCodeFunc::toString(code));
      return TesmoErrorCode::unknownError;
  }
}

QCoro::Task<TesmoErrorCode> EngineOperator::sendForCode(MorvekCommand command, MorvekIsolateQueuePriority priority) {
  const MorvekIsolateResult result = co_await morvek_._sendToMorvekIsolate(std::move(command), priority);
  co_return _toTesmoErrorCode(result.errorCode());
}

QCoro::Task<TesmoErrorCode> EngineOperator::loadSystemDic(std::string key, std::string path,
                                                          SystemDictionaryTypeEnum type) {
  if (type == SystemDictionaryTypeEnum::lang) {
    co_return co_await sendForCode(MorvekCommandBuilder("loadLangDic").with("key", key).with("path", path).build());
  }
  co_return co_await sendForCode(MorvekCommandBuilder("loadVoiceDic").with("key", key).with("path", path).build(),
                                 MorvekIsolateQueuePriority::low);
}

QCoro::Task<TesmoErrorCode> EngineOperator::unloadSystemDic(std::string key, SystemDictionaryTypeEnum type) {
  const char* cmd = type == SystemDictionaryTypeEnum::lang ? "unloadLangDic" : "unloadVoiceDic";
  co_return co_await sendForCode(MorvekCommandBuilder(cmd).with("key", key).build());
}

QCoro::Task<std::optional<std::string>> EngineOperator::getLangDicVersion(std::string key) {
  const auto result = co_await morvek_._sendToMorvekIsolate(MorvekCommandBuilder("getLangDicVersion").with("key", key).build());
  co_return textIn(result.data(), "version");
}

QCoro::Task<void> EngineOperator::unloadDics(std::vector<std::string> keyList) {
  try {
    const auto result = co_await morvek_._sendToMorvekIsolate(MorvekCommandBuilder("unloadDics").with("keyList", keyList).build());
    if (result.errorCode() != ErrorCode::ok) {
      log_->error(ErrorCodeFunc::toString(result.errorCode()) + ": Failed unload Morvek dictionaries.");
    }
  } catch (const std::exception& error) {
    log_->error(std::string(error.what()) + ": Failed unload Morvek dictionaries.");
  }
}

QCoro::Task<TesmoErrorCode> EngineOperator::loadUserDic(std::string key, std::string path, UserDictionaryTypeEnum type,
                                                        std::optional<std::string> binPath) {
  switch (type) {
    case UserDictionaryTypeEnum::word:
      if (!binPath) throw std::invalid_argument("バイナリ辞書(binPath)のパスを入れてください");
      co_return co_await sendForCode(MorvekCommandBuilder("loadWdic").with("key", key).with("txtPath", path).with("binPath", *binPath).build());
    case UserDictionaryTypeEnum::phrase:
      co_return co_await sendForCode(MorvekCommandBuilder("loadPdic").with("key", key).with("path", path).build());
    case UserDictionaryTypeEnum::symbolPause:
      co_return co_await sendForCode(MorvekCommandBuilder("loadSdic").with("key", key).with("path", path).build());
  }
  throw std::invalid_argument("unknown user dictionary kind");
}

QCoro::Task<TesmoErrorCode> EngineOperator::unloadUserDic(std::string key, UserDictionaryTypeEnum type) {
  const char* cmd = type == UserDictionaryTypeEnum::word     ? "unloadWdic"
                    : type == UserDictionaryTypeEnum::phrase ? "unloadPdic"
                                                             : "unloadSdic";
  co_return co_await sendForCode(MorvekCommandBuilder(cmd).with("key", key).build());
}

QCoro::Task<TesmoErrorCode> EngineOperator::pathSetAdd(std::string key, std::string path) {
  co_return co_await sendForCode(MorvekCommandBuilder("pathSetAdd").with("key", key).with("path", path).build());
}

QCoro::Task<TesmoErrorCode> EngineOperator::pathSetRemove(std::string key) {
  co_return co_await sendForCode(MorvekCommandBuilder("pathSetRemove").with("key", key).build());
}

QCoro::Task<std::vector<std::string>> EngineOperator::getSplitTextList(std::string text) {
  std::vector<SentenceAnalyzeResultElm> elements;
  try {
    const auto result = co_await morvek_._sendToMorvekIsolate(MorvekCommandBuilder("textToAnalyzedSentence").with("text", text).build());
    if (result.errorCode() == ErrorCode::ok) {
      const auto list = result.data().find("sentenceAnalyzeResultElmList");
      if (list != result.data().end()) elements = SentenceAnalyzeResultElmJsonConverter::fromJsonList(*list);
    } else if (result.errorCode() != ErrorCode::userCanceled) {
      throw std::runtime_error("[Morvek Error: " + ErrorCodeFunc::toString(result.errorCode()) +
                               "] : textToAnalyzedSentence()");
    }
  } catch (...) {
    log_->info("Failed split sentences.");
    throw;
  }
  if (elements.empty()) log_->info("Canceled split sentences.");
  std::vector<std::string> sentences;
  sentences.reserve(elements.size());
  for (const auto& element : elements) sentences.push_back(SentenceText::slice(element.text, element.offset, element.size));
  co_return sentences;
}

QCoro::Task<EngineOperator::CodeAndValue> EngineOperator::protect(std::string cmd, std::string argumentKey,
                                                                  std::string input, std::string resultKey) {
  std::optional<MorvekIsolateResult> result;
  try {
    result = co_await morvek_._sendToMorvekIsolate(MorvekCommandBuilder(cmd).with(argumentKey, input).build());
  } catch (const std::exception&) {
    log_->info(ErrorCodeFunc::toString(ErrorCode::internalError));
    co_return CodeAndValue{ErrorCode::internalError, std::nullopt};
  }
  if (result->errorCode() != ErrorCode::ok) {
    log_->info(ErrorCodeFunc::toString(result->errorCode()) + "(" + result->breakLocation() + "): " + result->errorMsg());
  }
  co_return CodeAndValue{result->errorCode(), textIn(result->data(), resultKey.c_str())};
}

QCoro::Task<std::string> EngineOperator::encodeImStr(std::string plain) {
  log_->debug("中間言語： エンコード開始\n    Plain: " + plain);
  const CodeAndValue result = co_await protect("encodeImKana", "plain", plain, "cipher");
  if (result.code != ErrorCode::ok) {
    throw std::runtime_error("[Morvek Error: " + std::string(ErrorCodeFunc::name(result.code)) + "] encode()");
  }
  co_return result.value.value_or("");
}

QCoro::Task<std::string> EngineOperator::decodeImStr(std::string cipher) {
  log_->debug("中間言語： デコード開始\n    cipher: " + cipher);
  const CodeAndValue result = co_await protect("decodeImKana", "cipher", cipher, "plain");
  if (result.code != ErrorCode::ok) {
    throw std::runtime_error("[Morvek Error: " + std::string(ErrorCodeFunc::name(result.code)) + "] decode()");
  }
  const std::string plain = result.value.value_or("");
  log_->debug("中間言語： デコード終了\n    imStr: " + plain);
  co_return plain;
}

QCoro::Task<std::string> EngineOperator::tuningDataToJsonImStr(TuningData tuningData) {
  const std::string plain = Interlanguage::fromTuningData(tuningData, TtsEngineEnum::morvek).toJsonImKanaStr();
  co_return co_await encodeImStr(plain);
}

QCoro::Task<TuningData> EngineOperator::jsonImStrToTuningData(std::string stored, std::vector<std::string> styleNames) {
  const std::string plain = co_await decodeImStr(std::move(stored));
  co_return Interlanguage({{Interlanguage::kImKanaKey, plain}}, TtsEngineEnum::morvek).toTuningData(styleNames);
}

QCoro::Task<std::optional<TuningData>> EngineOperator::textToTuningData(EngineCharacter character, std::string text) {
  std::optional<Interlanguage> interlanguage;
  if (character.engine != TtsEngineEnum::morvek) {
    log_->debug("Quendaによる言語解析プロセスを開始します。");
    log_->debug("Quendaによる言語解析は未実装です。");
    interlanguage.emplace(std::map<std::string, std::string>{}, character.engine);
  } else {
    log_->debug("morvekによる言語解析プロセスを開始します。");
    std::optional<std::string> analysis;
    try {
      const auto result = co_await morvek_._sendToMorvekIsolate(
          MorvekCommandBuilder("textToJsonImStr").with("text", text).with("vaxoldicKey", character.vaxoldicKey).build());
      if (result.errorCode() == ErrorCode::userCanceled) {
        log_->debug("返されたimKanaはnullです。");
        log_->info("User Canceled.");
      } else if (result.errorCode() == ErrorCode::ok) {
        const std::string stored = textIn(result.data(), "jsonImStr").value_or("");
        analysis = (co_await protect("decodeImKana", "cipher", stored, "plain")).value;
      } else {
        log_->debug("返されたimKanaはnullです。");
        log_->info("Analyze failed.");
      }
    } catch (const std::exception& error) {
      log_->debug(error.what());
      co_return std::nullopt;
    }
    log_->debug("Morvek エンジンからの解析結果：\n    " + analysis.value_or("null"));
    std::map<std::string, std::string> data;
    if (analysis) data[Interlanguage::kImKanaKey] = *analysis;
    interlanguage.emplace(std::move(data), TtsEngineEnum::morvek);
  }
  co_return interlanguage->toTuningData(character.styleNames);
}

QCoro::Task<TesmoErrorCode> EngineOperator::tuningDataToAudioRawData(int playbackPosition, EngineCharacter character,
                                                                     TuningData tuningData, int textBlockIndex) {
  if (character.engine != TtsEngineEnum::morvek) {
    log_->debug("Quendaによる音声合成プロセスを開始します。");
    log_->debug("Quendaによる音声合成は未実装です。");
    co_return TesmoErrorCode::unsupported;
  }
  log_->debug("morvekによる音声合成プロセスを開始します。");
  const SynthesisSettings settings = settings_->synthesisSettings();
  const ErrorCode code = co_await morvek_.tuningDataToSynthesizedData(playbackPosition, std::move(character),
                                                                      std::move(tuningData), textBlockIndex, settings);
  co_return _toTesmoErrorCode(code);
}

}  // namespace tavrin
