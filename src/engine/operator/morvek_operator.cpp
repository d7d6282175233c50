#include "engine/operator/morvek_operator.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QUuid>

#include "engine/interlanguage/tuning_data_from_json_converter.h"
#include "engine/operator/morvek_command_builder.h"
#include "platform/callback_awaiter.h"
#include "platform/delay.h"

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr const char* kSynthesisCmd = "jsonImStrToJsonSynthesizedData";

bool endsWithItsOwnRecord(const std::string& cmd) {
  static const char* const kCommands[] = {
      "init",        "dispose",        "unloadAllDic", "unloadDics",     "loadLangDic",
      "unloadLangDic", "getLangDicVersion", "loadVoiceDic", "unloadVoiceDic", "loadWdic",
      "unloadWdic",  "loadPdic",       "unloadPdic",   "loadSdic",       "unloadSdic",
      "pathSetAdd",  "pathSetRemove",  "textToAnalyzedSentence", "textToJsonImStr", "vaxoKanaToJsonImKana",
      "imKanaToImPhoneme", "encodeImKana", "decodeImKana"};
  for (const char* name : kCommands) {
    if (cmd == name) return true;
  }
  return false;
}

std::string cmdOf(const MorvekCommand& command) {
  const auto it = command.find("cmd");
  return it != command.end() && it->is_string() ? it->get<std::string>() : std::string();
}

MorvekIsolateResult localRecord(const std::string& cmd, ErrorCode code, std::string message = {}) {
  return MorvekIsolateResult(cmd, IsolateProcessEnum::complete, "", code, std::move(message));
}

}  // namespace

// One queued command; its identity is its place in a queue.
struct MorvekOperator::Pending {};

MorvekOperator::MorvekOperator(EngineLog& log, Clock& clock, Handler handler)
    : log_(log), clock_(clock), handler_(std::move(handler)) {
  _returnMsgSubjectListener = returnMsg_.listen([this](const MorvekIsolateResult& result) { completeInFlight(result); });
}

MorvekOperator::~MorvekOperator() {
  closed_ = true;
  finishedListener_.reset();
  repliesListener_.reset();
  // Destroying the controller closes the worker and waits for its thread, so no block below is
  // still in use by a native call when it is freed.
  _morvekIsolate.reset();
  userData_.clear();
}

QCoro::Task<ErrorCode> MorvekOperator::init(std::string dllPath) {
  if (_morvekIsolate) throw std::logic_error("the engine worker has been started already");
  _morvekIsolate = Isolate::spawn<MorvekPayload>(handler_, &MorvekIsolate::morvekPayload, MorvekIsolate::kDebugName);
  _listenMorvekIsolate();
  finishedListener_ = _morvekIsolate->finished().listen([this](const WorkerExit& exit) { onWorkerEnded(exit); });

  const MorvekIsolateResult result = co_await _sendToMorvekIsolate(MorvekCommandBuilder("init").with("dllPath", dllPath).build());
  if (result.errorCode() != ErrorCode::ok) log_.error(result.toString());
  co_return result.errorCode();
}

void MorvekOperator::_listenMorvekIsolate() {
  repliesListener_ = _morvekIsolate->replies().listen([this](const std::string& text) { route(text); });
}

void MorvekOperator::route(const std::string& text) {
  std::optional<MorvekIsolateResult> decoded;
  try {
    decoded = MorvekIsolateResult::fromJsonText(text);
  } catch (const std::exception& error) {
    // Unreadable, so it cannot be routed; it still ends the command in flight, which would
    // otherwise wait forever.
    log_.error(std::string("Unreadable engine worker reply: ") + error.what());
    completeInFlight(localRecord(inFlightCmd_, ErrorCode::internalError, error.what()));
    return;
  }
  const MorvekIsolateResult& result = *decoded;
  if (endsWithItsOwnRecord(result.cmd())) {
    returnMsg_.publish(result);
  } else if (result.cmd() == kSynthesisCmd) {
    if (result.processType() == IsolateProcessEnum::processing) {
      if (!closed_) synthesizedData_.publish(result.data());
      return;
    }
    if (result.errorCode() == ErrorCode::ok && !closed_) synthesizedData_.publish(result.data());
    returnMsg_.publish(result);
  } else {
    returnMsg_.publish(localRecord("", ErrorCode::ok));
  }
}

void MorvekOperator::completeInFlight(const MorvekIsolateResult& result) {
  if (auto complete = std::exchange(_returnMsgCompleter, nullptr)) complete(result);
}

void MorvekOperator::onWorkerEnded(const WorkerExit& exit) {
  if (exit.reason == WorkerExitReason::closed) return;
  workerEnded_ = true;
  const std::string message = "The engine worker ended unexpectedly" + (exit.error.empty() ? "" : ": " + exit.error);
  log_.error(message);
  // The reply of the command in flight will never come; queued commands end unsent when their
  // turn comes.
  completeInFlight(localRecord(inFlightCmd_, ErrorCode::internalError, message));
}

void MorvekOperator::post(MorvekCommand command) {
  if (_morvekIsolate && !_morvekIsolate->isClosed()) _morvekIsolate->add(std::move(command));
}

QCoro::Task<MorvekIsolateResult> MorvekOperator::_sendToMorvekIsolate(MorvekCommand command,
                                                                     MorvekIsolateQueuePriority priority) {
  auto& queue = priority == MorvekIsolateQueuePriority::low ? lowQueue_ : normalQueue_;
  auto pending = std::make_shared<Pending>();
  queue.push_back(pending);

  while (inFlight_ || queue.front() != pending ||
         (priority == MorvekIsolateQueuePriority::low && !normalQueue_.empty())) {
    co_await Delay::after(clock_, 1ms);
  }

  inFlight_ = true;
  const std::string cmd = cmdOf(command);
  inFlightCmd_ = cmd;
  // Leaves the queue and frees the turn however this command ends, so later commands still flow.
  struct Turn {
    MorvekOperator& self;
    std::deque<std::shared_ptr<Pending>>& queue;
    ~Turn() {
      queue.pop_front();
      self.inFlight_ = false;
      self.inFlightCmd_.clear();
    }
  } turn{*this, queue};

  if (cancelling_ > 0) co_return localRecord(cmd, ErrorCode::userCanceled);
  if (!_morvekIsolate) throw std::logic_error("the engine worker has not been started");
  if (workerEnded_ || _morvekIsolate->isClosed()) {
    co_return localRecord(cmd, ErrorCode::internalError, "The engine worker is not running");
  }
  co_return co_await CallbackAwaiter<MorvekIsolateResult>([this, &command](auto complete) {
    _returnMsgCompleter = std::move(complete);
    _morvekIsolate->add(std::move(command));
  });
}

QCoro::Task<void> MorvekOperator::abort() {
  ++cancelling_;
  struct Cancelling {
    int& count;
    ~Cancelling() { --count; }
  } cancelling{cancelling_};

  post(MorvekCommandBuilder("cancel").with("isInterrupt", 1).build());
  std::vector<UserData*> blocks;
  for (const auto& [id, block] : userData_) blocks.push_back(block->get());
  for (UserData* block : blocks) UserDataFunc::setCancel(*block);

  co_await _sendToMorvekIsolate(MorvekCommandBuilder("confirm").build());
  post(MorvekCommandBuilder("resume").with("isInterrupt", 1).build());
}

QCoro::Task<ErrorCode> MorvekOperator::dispose() {
  co_await abort();
  const MorvekIsolateResult result = co_await _sendToMorvekIsolate(MorvekCommandBuilder("dispose").build());
  if (result.errorCode() != ErrorCode::ok) log_.error(result.toString());
  closed_ = true;
  _returnMsgSubjectListener.reset();
  repliesListener_.reset();
  finishedListener_.reset();
  if (_morvekIsolate) _morvekIsolate->close();
  co_return result.errorCode();
}

std::string MorvekOperator::_getNewUserDataId() const {
  std::string id;
  do {
    id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  } while (userData_.contains(id));
  return id;
}

UserData* MorvekOperator::_createUserData(const std::string& id) {
  auto block = std::make_unique<UserDataBlock>(id);
  UserData* data = block->get();
  userData_[id] = std::move(block);
  return data;
}

void MorvekOperator::_removeUserData(const std::string& id) { userData_.erase(id); }

QCoro::Task<ErrorCode> MorvekOperator::tuningDataToSynthesizedData(int playbackPosition, EngineCharacter character,
                                                                   TuningData tuningData, int textBlockIndex,
                                                                   SynthesisSettings settings) {
  log_.debug("合成開始");
  log_.debug("langKey: " + character.vaxoldicKey);
  log_.debug("voiceKey: " + character.vaxovdicKey);

  std::string jsonImStr;
  try {
    jsonImStr = Interlanguage::fromTuningData(tuningData, TtsEngineEnum::morvek).toJsonImKanaStr();
  } catch (const std::exception& error) {
    log_.debug("エラーが発生しました。");
    log_.debug(error.what());
    throw std::runtime_error("Fail to convert data.");
  }

  std::int64_t timelineOffset = 0;
  if (playbackPosition != 0) {
    if (character.playbackStart == PlaybackStartKind::bookmark) {
      try {
        Json document = Json::parse(jsonImStr);
        if (TuningDataFromJsonConverter::addBookmarkTag(document, playbackPosition)) jsonImStr = document.dump();
      } catch (const std::exception&) {
        log_.error("Exception occurred in tuningDataToSynthesizedData addBookmarkTag()");
      }
    } else {
      // A start phrase without moras, or a tuning without sentences, plays from the beginning.
      try {
        timelineOffset = TuningDataFromJsonConverter::calculateTimeLineOffset(tuningData, playbackPosition).value_or(0);
      } catch (const std::exception& error) {
        log_.error(std::string("Exception occurred in tuningDataToSynthesizedData calculateTimeLineOffset(): ") +
                   error.what());
      }
    }
  }
  log_.debug("中間かな（合成）：\n    " + jsonImStr);

  const std::string id = _getNewUserDataId();
  UserData* userData = _createUserData(id);
  // The block is freed after the final reply, and also when sending fails.
  struct Release {
    MorvekOperator& self;
    std::string id;
    ~Release() { self._removeUserData(id); }
  } release{*this, id};

  Json command = Json::object();
  command["cmd"] = kSynthesisCmd;
  command["textBlockIndex"] = textBlockIndex;
  command["userDataAddress"] = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(userData));
  command["jsonImStr"] = jsonImStr;
  command["sentenceOffset"] = 0;
  command["timelineOffset"] = timelineOffset;
  command["vaxoldicKey"] = character.vaxoldicKey;
  command["vaxovdicKey"] = character.vaxovdicKey;
  command["sampleRate"] = character.sampleRate;
  command["voiceTuning"] = character.voiceTuning;
  command["masterVolume"] = settings.masterVolume;
  command["isFusion"] = false;
  command["useAudioStreaming"] = settings.playMethod == SynthesisPlayMethod::streaming;
  if (!character.fusionAdditionalKeys.empty()) {
    command["isFusion"] = true;
    command["baseKey"] = character.voiceKey;
    command["additionalKey"] = character.fusionAdditionalKeys.front();
    command["level"] = character.pitchBase == character.voiceKey ? "level1" : "level2";
  }

  const MorvekIsolateResult result = co_await _sendToMorvekIsolate(std::move(command));
  if (result.errorCode() != ErrorCode::ok) log_.info("Synthesis failed.");
  co_return result.errorCode();
}

}  // namespace tavrin
