/*
 * Turns the editor's requests into Morvek commands, sends them through one MorvekOperator and
 * translates the answers back. Dictionary calls share sendForCode and keep just the code; text
 * calls encode or decode the stored form through protect and leave the reading to Interlanguage.
 * Synthesised audio is not a return value: it goes to the listeners of the synthesized-data
 * subject, so a listener has to subscribe before the synthesis starts. The coroutines take their
 * parameters by value because a caller's arguments may be gone after a suspension, and the
 * operator itself must outlive a pending one.
 */
#include "engine/operator/engine_operator.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/interlanguage/interlanguage.h"
#include "engine/internal/sentence_analyze_result_elm_json_converter.h"
#include "engine/operator/internal/sentence_text.h"
#include "engine/operator/morvek_isolate_result.h"
#include "platform/background_call.h"

namespace tavrin {

namespace {

// Result of the background reading, carried back in one piece. The tunings keep the positions of
// the decoded texts, with an empty entry where a text gave nothing.
struct ReadTexts {
  std::vector<std::optional<TuningData>> tunings;
  // The reader's notes, for the log on the UI thread.
  std::vector<std::string> debugLines;
};

// The decoded texts of a list read into tuning data; a text that failed to decode or to read gives
// nothing, the others go on. Touches no shared state: it runs off the UI thread.
ReadTexts readDecodedTexts(std::vector<MorvekDecodedText> decoded,
                           const std::vector<std::vector<std::string>>& styleNamesList) {
  ReadTexts read;
  // Sized up front so that a skipped or failed text leaves an empty entry at its own index.
  // Appending instead would shift the later texts onto the wrong blocks.
  read.tunings.resize(decoded.size());
  const auto note = [&read](const std::string& line) { read.debugLines.push_back(line); };
  static const std::vector<std::string> kNoStyleNames;
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    MorvekDecodedText& entry = decoded[i];
    if (entry.errorCode != ErrorCode::ok) continue;
    try {
      const Interlanguage interlanguage({{Interlanguage::kImKanaKey, std::move(entry.plain)}}, TtsEngineEnum::morvek);
      // The style list may be shorter than the texts: with three texts and two lists, the text at
      // index 2 is read without style names.
      read.tunings[i] = interlanguage.toTuningData(i < styleNamesList.size() ? styleNamesList[i] : kNoStyleNames,
                                                   RevertTagHandling::refuse, note);
    } catch (const std::exception&) {
      // As the single call: this text gives nothing.
    }
  }
  return read;
}

}  // namespace

// Commands are built in named variables before a co_await: a braced temporary inside a co_await
// expression is destroyed twice by the compiler in use.

EngineOperator::EngineOperator(std::shared_ptr<LogSink> log, std::shared_ptr<EngineOperatorSettings> settings,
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
  // Starts as a failure so that an exception below, which leaves it unchanged, is also reported by
  // the check at the end. A throw therefore logs two lines, the exception's text and the general
  // one.
  ErrorCode code = ErrorCode::internalError;
  try {
    code = co_await morvek_.dispose();
  } catch (const std::exception& error) {
    log_->error(error.what());
  }
  if (code != ErrorCode::ok) log_->error(ErrorCodeFunc::toString(code) + ": Failed Morvek disposed.");
}

// Passes each record on as separate arguments. The total is forwarded for a record that ends its
// unit and blanked for the others, so a callback can rely on it being absent before the end.
Subscription EngineOperator::getMorvekSynthesizedDataSubjectListener(SynthesizedDataCallback callback) {
  return morvek_.synthesizedDataSubject().listen([callback = std::move(callback)](const MorvekSynthesisRecord& record) {
    callback(static_cast<int>(record.textBlockIndex), record.isUnitEnd,
             record.isUnitEnd ? record.unitTotalMsec : std::nullopt, record.synthesisData, record.sampleRate);
  });
}

Subscription EngineOperator::listenSynthesizedData(std::function<void(const MorvekSynthesisRecord&)> listener) {
  return morvek_.synthesizedDataSubject().listen(std::move(listener));
}

std::string EngineOperator::newSynthesisRequestId() const { return morvek_.getNewUserDataId(); }

// Several engine codes have no counterpart and fall together into unknownError. The debug line in
// the default branch is then the one place here where the original code can still be found.
TesmoErrorCode EngineOperator::toTesmoErrorCode(ErrorCode code) {
  switch (code) {
    case ErrorCode::ok:
      return TesmoErrorCode::ok;
    case ErrorCode::format:
      return TesmoErrorCode::formatError;
    case ErrorCode::noent:
      return TesmoErrorCode::notExist;
    case ErrorCode::alreadyLoaded:
      return TesmoErrorCode::alreadyLoaded;
    case ErrorCode::noLoaded:
      return TesmoErrorCode::noLoaded;
    case ErrorCode::userCanceled:
      return TesmoErrorCode::userCanceled;
    case ErrorCode::semnFormat:
      return TesmoErrorCode::semnFormat;
    default:
      log_->debug("Morvek Engine ErrorCode: " + ErrorCodeFunc::toString(code));
      return TesmoErrorCode::unknownError;
  }
}

// Common path of the dictionary and path-set calls. Only the code of the answer survives, not its
// message, and an exception from the sending is not caught here but reaches the caller.
QCoro::Task<TesmoErrorCode> EngineOperator::sendForCode(MorvekCommand command, MorvekIsolateQueuePriority priority) {
  const MorvekIsolateResult result = co_await morvek_.sendToMorvekIsolate(std::move(command), priority);
  co_return toTesmoErrorCode(result.errorCode());
}

QCoro::Task<TesmoErrorCode> EngineOperator::loadSystemDic(std::string key, std::string path,
                                                          SystemDictionaryTypeEnum type) {
  if (type == SystemDictionaryTypeEnum::lang) {
    MorvekCommand command = MorvekKeyPathCommand{MorvekCommandKind::loadLangDic, key, path};
    co_return co_await sendForCode(std::move(command));
  }
  MorvekCommand command = MorvekKeyPathCommand{MorvekCommandKind::loadVoiceDic, key, path};
  // Voice dictionaries are queued with low priority, whereas a language dictionary above uses the
  // default normal priority.
  co_return co_await sendForCode(std::move(command), MorvekIsolateQueuePriority::low);
}

QCoro::Task<TesmoErrorCode> EngineOperator::unloadSystemDic(std::string key, SystemDictionaryTypeEnum type) {
  const MorvekCommandKind kind =
      type == SystemDictionaryTypeEnum::lang ? MorvekCommandKind::unloadLangDic : MorvekCommandKind::unloadVoiceDic;
  MorvekCommand command = MorvekKeyCommand{kind, key};
  co_return co_await sendForCode(std::move(command));
}

QCoro::Task<std::optional<std::string>> EngineOperator::getLangDicVersion(std::string key) {
  MorvekCommand command = MorvekKeyCommand{MorvekCommandKind::getLangDicVersion, key};
  const auto result = co_await morvek_.sendToMorvekIsolate(std::move(command));
  // The error code is not looked at: an answer without a "version" text gives nothing, whatever
  // the reason for it.
  const std::string* version = result.text("version");
  co_return version ? std::optional<std::string>(*version) : std::nullopt;
}

// Failures of both kinds, a code other than ok and a standard exception, end in the log. The
// caller gets no sign of them and can go on with its own clean-up.
QCoro::Task<void> EngineOperator::unloadDics(std::vector<std::string> keyList) {
  try {
    MorvekCommand command = MorvekUnloadDicsCommand{keyList};
    const auto result = co_await morvek_.sendToMorvekIsolate(std::move(command));
    if (result.errorCode() != ErrorCode::ok) {
      log_->error(ErrorCodeFunc::toString(result.errorCode()) + ": Failed unload Morvek dictionaries.");
    }
  } catch (const std::exception& error) {
    log_->error(std::string(error.what()) + ": Failed unload Morvek dictionaries.");
  }
}

QCoro::Task<TesmoErrorCode> EngineOperator::loadUserDic(std::string key, std::string path, UserDictionaryTypeEnum type,
                                                        std::optional<std::string> binPath) {
  // Prepared in the form for a phrase dictionary; the word and symbolPause cases replace it before
  // sending.
  MorvekCommand command = MorvekKeyPathCommand{MorvekCommandKind::loadPdic, key, path};
  switch (type) {
    case UserDictionaryTypeEnum::word:
      // Checked before the path is dereferenced in the next command. Since this is a coroutine,
      // the exception is kept in the task and reaches the caller when it awaits the result.
      if (!binPath) throw std::invalid_argument("バイナリ辞書(binPath)のパスを入れてください");
      command = MorvekLoadWdicCommand{key, path, *binPath};
      co_return co_await sendForCode(std::move(command));
    case UserDictionaryTypeEnum::phrase:
      co_return co_await sendForCode(std::move(command));
    case UserDictionaryTypeEnum::symbolPause:
      command = MorvekKeyPathCommand{MorvekCommandKind::loadSdic, key, path};
      co_return co_await sendForCode(std::move(command));
  }
  // Reached only by a value outside the three cases above, for instance one cast from a wrong
  // number.
  throw std::invalid_argument("unknown user dictionary kind");
}

QCoro::Task<TesmoErrorCode> EngineOperator::unloadUserDic(std::string key, UserDictionaryTypeEnum type) {
  // A type that is neither word nor phrase is taken as symbolPause, so a new dictionary kind needs
  // its own branch here as well as a case in loadUserDic.
  const MorvekCommandKind kind = type == UserDictionaryTypeEnum::word     ? MorvekCommandKind::unloadWdic
                                 : type == UserDictionaryTypeEnum::phrase ? MorvekCommandKind::unloadPdic
                                                                          : MorvekCommandKind::unloadSdic;
  MorvekCommand command = MorvekKeyCommand{kind, key};
  co_return co_await sendForCode(std::move(command));
}

QCoro::Task<TesmoErrorCode> EngineOperator::pathSetAdd(std::string key, std::string path) {
  MorvekCommand command = MorvekKeyPathCommand{MorvekCommandKind::pathSetAdd, key, path};
  co_return co_await sendForCode(std::move(command));
}

QCoro::Task<TesmoErrorCode> EngineOperator::pathSetRemove(std::string key) {
  MorvekCommand command = MorvekKeyCommand{MorvekCommandKind::pathSetRemove, key};
  co_return co_await sendForCode(std::move(command));
}

// Asks the engine for sentence ranges and cuts them out of the text. Each element carries its own
// text, offset and size, so the slicing does not depend on the `text` parameter.
QCoro::Task<std::vector<std::string>> EngineOperator::getSplitTextList(std::string text) {
  std::vector<SentenceAnalyzeResultElm> elements;
  try {
    MorvekCommand command = MorvekTextToAnalyzedSentenceCommand{text};
    const auto result = co_await morvek_.sendToMorvekIsolate(std::move(command));
    if (result.errorCode() == ErrorCode::ok) {
      // The typed list is preferred, and the JSON form is parsed only when there is none. With
      // neither of them the element list stays empty.
      if (const auto* typed = result.analyzedSentences()) {
        elements = *typed;
      } else if (const auto list = result.data().find("sentenceAnalyzeResultElmList"); list != result.data().end()) {
        elements = SentenceAnalyzeResultElmJsonConverter::fromJsonList(*list);
      }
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
  // The slicing stands outside the try, so a range that does not fit the text reaches the caller
  // without the log line above.
  for (const auto& element : elements)
    sentences.push_back(SentenceText::slice(element.text, element.offset, element.size));
  co_return sentences;
}

// Sends one encode or decode request and never lets a standard exception from the sending out: it
// becomes internalError without a value. encodeImStr and decodeImStr turn a bad code into an
// exception again, while textToTuningData uses just the value.
QCoro::Task<EngineOperator::CodeAndValue> EngineOperator::protect(MorvekCommandKind kind, std::string input) {
  // The answer's field depends on the direction. Any kind other than encodeImKana is read as a
  // decode, so only the two protect kinds may be passed.
  const char* resultKey = kind == MorvekCommandKind::encodeImKana ? "cipher" : "plain";
  // Optional so that it can be filled inside the try and still be read after it; past the catch it
  // is always set.
  std::optional<MorvekIsolateResult> result;
  try {
    MorvekCommand command = MorvekProtectCommand{kind, std::move(input)};
    result = co_await morvek_.sendToMorvekIsolate(std::move(command));
  } catch (const std::exception&) {
    log_->info(ErrorCodeFunc::toString(ErrorCode::internalError));
    co_return CodeAndValue{ErrorCode::internalError, std::nullopt};
  }
  // A failed code is logged but does not end the call: the caller receives the code together with
  // whatever value the answer holds.
  if (result->errorCode() != ErrorCode::ok) {
    log_->info(ErrorCodeFunc::toString(result->errorCode()) + "(" + result->breakLocation() +
               "): " + result->errorMsg());
  }
  const std::string* value = result->text(resultKey);
  co_return CodeAndValue{result->errorCode(), value ? std::optional<std::string>(*value) : std::nullopt};
}

QCoro::Task<std::string> EngineOperator::encodeImStr(std::string plain) {
  log_->debug("中間言語： エンコード開始\n    Plain: " + plain);
  const CodeAndValue result = co_await protect(MorvekCommandKind::encodeImKana, plain);
  if (result.code != ErrorCode::ok) {
    throw std::runtime_error("[Morvek Error: " + std::string(ErrorCodeFunc::name(result.code)) + "] encode()");
  }
  // An ok answer that lacks the cipher text gives an empty string, not an exception.
  co_return result.value.value_or("");
}

std::function<void(const std::string&)> EngineOperator::relocationLog() const {
  // The function holds its own share of the log and does not capture `this`, so it stays usable
  // for as long as someone keeps it.
  return [log = log_](const std::string& message) { log->debug(message); };
}

QCoro::Task<std::string> EngineOperator::decodeImStr(std::string cipher) {
  log_->debug("中間言語： デコード開始\n    cipher: " + cipher);
  const CodeAndValue result = co_await protect(MorvekCommandKind::decodeImKana, cipher);
  if (result.code != ErrorCode::ok) {
    throw std::runtime_error("[Morvek Error: " + std::string(ErrorCodeFunc::name(result.code)) + "] decode()");
  }
  const std::string plain = result.value.value_or("");
  log_->debug("中間言語： デコード終了\n    imStr: " + plain);
  co_return plain;
}

// Inverse of jsonImStrToTuningData: the tuning data becomes plain JSON text first, and the engine
// then encodes it. A failed encode throws out of encodeImStr.
QCoro::Task<std::string> EngineOperator::tuningDataToJsonImStr(TuningData tuningData) {
  const std::string plain = Interlanguage::fromTuningData(tuningData, TtsEngineEnum::morvek).toJsonImKanaStr();
  co_return co_await encodeImStr(plain);
}

// Decodes first and reads afterwards. An exception from either step goes to the caller, unlike in
// the list version, where it costs only the entry concerned.
QCoro::Task<TuningData> EngineOperator::jsonImStrToTuningData(std::string stored, std::vector<std::string> styleNames) {
  const std::string plain = co_await decodeImStr(std::move(stored));
  co_return Interlanguage({{Interlanguage::kImKanaKey, plain}}, TtsEngineEnum::morvek)
      .toTuningData(styleNames, RevertTagHandling::refuse, relocationLog());
}

QCoro::Task<std::vector<std::optional<TuningData>>> EngineOperator::jsonImStrListToTuningData(
    std::vector<std::string> storedList, std::vector<std::vector<std::string>> styleNamesList) {
  // Taken before storedList is moved into the command, because the number is needed later to check
  // the answer.
  const std::size_t count = storedList.size();
  // Every early return below hands back this list, so a request that fails as a whole for three
  // texts still gives three entries, all empty.
  std::vector<std::optional<TuningData>> tunings(count);
  if (count == 0) co_return tunings;
  log_->debug("中間言語： デコード開始 (" + std::to_string(count) + ")");
  std::optional<MorvekIsolateResult> result;
  try {
    MorvekCommand command = MorvekDecodeImKanaListCommand{std::move(storedList)};
    result = co_await morvek_.sendToMorvekIsolate(std::move(command));
  } catch (const std::exception&) {
    log_->info(ErrorCodeFunc::toString(ErrorCode::internalError));
    co_return tunings;
  }
  if (result->errorCode() != ErrorCode::ok) {
    log_->info(ErrorCodeFunc::toString(result->errorCode()) + "(" + result->breakLocation() +
               "): " + result->errorMsg());
    co_return tunings;
  }
  // The result is given up here, so its code and messages have to be read before this step.
  auto decoded = std::move(*result).decodedTexts();
  // Answers are matched to texts by position alone. With two answers for three texts nobody could
  // tell which one is missing, so none of them is used.
  if (!decoded || decoded->size() != count) {
    log_->info("The engine answered a list decode with another number of texts.");
    co_return tunings;
  }
  // Logged here because readDecodedTexts skips such entries without a note. The loop does not
  // stop, as one undecodable text must not cost the others.
  for (std::size_t i = 0; i < count; ++i) {
    if ((*decoded)[i].errorCode != ErrorCode::ok) {
      log_->info(ErrorCodeFunc::toString((*decoded)[i].errorCode) + "(decode): " + std::to_string(i));
    }
  }
  // Reading the texts into tuning data takes a while: it is done off the UI thread, while the engine
  // works on the command queued behind this one.
  std::function<ReadTexts()> work = [decoded = std::move(*decoded),
                                     styleNamesList = std::move(styleNamesList)]() mutable {
    return readDecodedTexts(std::move(decoded), styleNamesList);
  };
  auto reading = runInBackground<ReadTexts>(std::move(work));
  ReadTexts read = co_await std::move(reading);
  for (const std::string& line : read.debugLines) log_->debug(line);
  log_->debug("中間言語： デコード終了 (" + std::to_string(count) + ")");
  // A member is not moved implicitly on return; without std::move the whole list of tuning data
  // would be copied.
  co_return std::move(read.tunings);
}

// For a Morvek voice this takes two engine requests in a row: the analysis answers in the encoded
// form, which a second request decodes before it can be read.
QCoro::Task<std::optional<TuningData>> EngineOperator::textToTuningData(EngineCharacter character, std::string text) {
  std::optional<Interlanguage> interlanguage;
  if (character.engine != TtsEngineEnum::morvek) {
    log_->debug("Quendaによる言語解析プロセスを開始します。");
    log_->debug("Quendaによる言語解析は未実装です。");
    interlanguage.emplace(std::map<std::string, std::string>{}, character.engine);
  } else {
    log_->debug("morvekによる言語解析プロセスを開始します。");
    // Stays unset after a cancel, a failed analysis or a decode without a value. The reading below
    // then starts from an empty map, so nullopt is returned only from the catch.
    std::optional<std::string> analysis;
    try {
      MorvekCommand command = MorvekTextToJsonImStrCommand{text, character.vaxoldicKey};
      const auto result = co_await morvek_.sendToMorvekIsolate(std::move(command));
      if (result.errorCode() == ErrorCode::userCanceled) {
        log_->debug("返されたimKanaはnullです。");
        log_->info("User Canceled.");
      } else if (result.errorCode() == ErrorCode::ok) {
        const std::string* found = result.text("jsonImStr");
        // A missing field is treated as empty text and still sent to the decoder, whose answer
        // then decides the outcome.
        std::string stored = found ? *found : std::string();
        // Only the value is kept. A failed code needs no handling here since protect has already
        // logged it.
        analysis = (co_await protect(MorvekCommandKind::decodeImKana, std::move(stored))).value;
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
  // Outside the try, so an exception from the reading goes to the caller and is not turned into
  // nullopt.
  co_return interlanguage->toTuningData(character.styleNames, RevertTagHandling::refuse, relocationLog());
}

QCoro::Task<TesmoErrorCode> EngineOperator::tuningDataToAudioRawData(int playbackPosition, EngineCharacter character,
                                                                     TuningData tuningData, int textBlockIndex,
                                                                     std::optional<std::string> requestId) {
  // Answered before anything is queued, so a voice of another engine never occupies the worker and
  // no audio record is produced for it.
  if (character.engine != TtsEngineEnum::morvek) {
    log_->debug("Quendaによる音声合成プロセスを開始します。");
    log_->debug("Quendaによる音声合成は未実装です。");
    co_return TesmoErrorCode::unsupported;
  }
  log_->debug("morvekによる音声合成プロセスを開始します。");
  // A copy taken when the block starts: settings changed while the synthesis runs count for later
  // calls.
  const SynthesisSettings settings = settings_->synthesisSettings();
  // Awaits the end of the whole block. The code is the only thing returned, because the audio has
  // gone to the listeners by way of the subject.
  const ErrorCode code = co_await morvek_.tuningDataToSynthesizedData(
      playbackPosition, std::move(character), std::move(tuningData), textBlockIndex, settings, std::move(requestId));
  co_return toTesmoErrorCode(code);
}

}  // namespace tavrin
