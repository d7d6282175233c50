#include "engine/operator/morvek_operator.h"
#include "core/json/bounded_json.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QMetaObject>
#include <QUuid>
#include <nlohmann/json.hpp>

#include "engine/interlanguage/tuning_data_from_json_converter.h"
#include "platform/callback_awaiter.h"

namespace tavrin {

// Commands are built in named variables before a co_await: a braced temporary inside a co_await
// expression is destroyed twice by the compiler in use.
namespace {

std::string startOutOfRangeMessage(int playbackPosition) {
  return "The start phrase " + std::to_string(playbackPosition) + " has no mora to start from; playing from the start.";
}

using Json = nlohmann::ordered_json;

MorvekIsolateResult localRecord(const std::string& cmd, ErrorCode code, std::string message = {}) {
  return MorvekIsolateResult(cmd, IsolateProcessEnum::complete, "", code, std::move(message));
}

}  // namespace

// One queued command; its identity is its place in a queue. `wake` resumes it while it waits.
struct MorvekOperator::Pending {
  std::function<void()> wake;
};

MorvekOperator::MorvekOperator(LogSink& log, Clock& /*clock*/, Handler handler)
    : log_(log), handler_(std::move(handler)) {
  returnMsgSubjectListener_ =
      returnMsg_.listen([this](const MorvekIsolateResult& result) { completeInFlight(result); });
}

MorvekOperator::~MorvekOperator() {
  closed_ = true;
  finishedListener_.reset();
  repliesListener_.reset();
  // Destroying the controller closes the worker and waits for its thread, so no block below is
  // still in use by a native call when it is freed.
  morvekIsolate_.reset();
  userData_.clear();
}

QCoro::Task<ErrorCode> MorvekOperator::init(std::string dllPath) {
  if (morvekIsolate_) throw std::logic_error("the engine worker has been started already");
  morvekIsolate_ = Isolate::spawn(handler_, MorvekIsolate::kDebugName);
  listenMorvekIsolate();
  finishedListener_ = morvekIsolate_->finished().listen([this](const WorkerExit& exit) { onWorkerEnded(exit); });

  MorvekCommand command = MorvekInitCommand{std::move(dllPath)};
  const MorvekIsolateResult result = co_await sendToMorvekIsolate(std::move(command));
  if (result.errorCode() != ErrorCode::ok) log_.error(result.toString());
  co_return result.errorCode();
}

void MorvekOperator::listenMorvekIsolate() {
  repliesListener_ = morvekIsolate_->replies().listen([this](const MorvekIsolateResult& result) { route(result); });
}

void MorvekOperator::route(const MorvekIsolateResult& result) {
  switch (MorvekCommandKindFunc::route(MorvekCommandKindFunc::fromName(result.cmd()))) {
    case MorvekReplyRoute::ownRecord:
      returnMsg_.publish(result);
      return;
    case MorvekReplyRoute::synthesis: {
      const MorvekSynthesisRecord* record = result.synthesis();
      if (result.processType() == IsolateProcessEnum::processing) {
        if (record && !closed_) synthesizedData_.publish(*record);
        return;
      }
      if (record && result.errorCode() == ErrorCode::ok && !closed_) synthesizedData_.publish(*record);
      returnMsg_.publish(result);
      return;
    }
    case MorvekReplyRoute::blank:
      returnMsg_.publish(localRecord("", ErrorCode::ok));
      return;
  }
}

void MorvekOperator::completeInFlight(const MorvekIsolateResult& result) {
  if (auto complete = std::exchange(returnMsgCompleter_, nullptr)) complete(result);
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
  if (morvekIsolate_ && !morvekIsolate_->isClosed()) morvekIsolate_->add(std::move(command));
}

bool MorvekOperator::mayGo(const std::shared_ptr<Pending>& pending, MorvekIsolateQueuePriority priority) const {
  const auto& queue = priority == MorvekIsolateQueuePriority::low ? lowQueue_ : normalQueue_;
  return !inFlight_ && queue.front() == pending &&
         (priority == MorvekIsolateQueuePriority::normal || normalQueue_.empty());
}

void MorvekOperator::scheduleWake() {
  if (wakeScheduled_ || (normalQueue_.empty() && lowQueue_.empty())) return;
  wakeScheduled_ = true;
  // Not at once: the finished command's caller goes on first (an abort clears its cancelling
  // flag before the commands queued after its barrier take their turn).
  QMetaObject::invokeMethod(
      &waker_,
      [this] {
        wakeScheduled_ = false;
        wakeNext();
      },
      Qt::QueuedConnection);
}

void MorvekOperator::wakeNext() {
  if (inFlight_) return;
  auto& queue = !normalQueue_.empty() ? normalQueue_ : lowQueue_;
  if (queue.empty()) return;
  if (auto wake = std::exchange(queue.front()->wake, nullptr)) wake();
}

QCoro::Task<MorvekIsolateResult> MorvekOperator::sendToMorvekIsolate(MorvekCommand command,
                                                                     MorvekIsolateQueuePriority priority) {
  auto& queue = priority == MorvekIsolateQueuePriority::low ? lowQueue_ : normalQueue_;
  auto pending = std::make_shared<Pending>();
  queue.push_back(pending);

  while (!mayGo(pending, priority)) {
    // A named awaiter holding a plain pointer: the queue and this frame own the entry. (gcc 12
    // destroys a temporary awaiter of a co_await in a loop twice, which let a copy of the owning
    // pointer inside it free the entry early.)
    CallbackAwaiter<bool> turnCame(
        [entry = pending.get()](auto complete) { entry->wake = [complete] { complete(true); }; });
    co_await turnCame;
  }

  inFlight_ = true;
  const std::string cmd = MorvekCommandFunc::nameOf(command);
  inFlightCmd_ = cmd;
  // Leaves the queue and frees the turn however this command ends, so later commands still flow.
  struct Turn {
    MorvekOperator& self;
    std::deque<std::shared_ptr<Pending>>& queue;
    ~Turn() {
      queue.pop_front();
      self.inFlight_ = false;
      self.inFlightCmd_.clear();
      self.scheduleWake();
    }
  } turn{*this, queue};

  if (cancelling_ > 0) co_return localRecord(cmd, ErrorCode::userCanceled);
  if (!morvekIsolate_) throw std::logic_error("the engine worker has not been started");
  if (workerEnded_ || morvekIsolate_->isClosed()) {
    co_return localRecord(cmd, ErrorCode::internalError, "The engine worker is not running");
  }
  co_return co_await CallbackAwaiter<MorvekIsolateResult>([this, &command](auto complete) {
    returnMsgCompleter_ = std::move(complete);
    morvekIsolate_->add(std::move(command));
  });
}

QCoro::Task<void> MorvekOperator::abort() {
  ++cancelling_;
  struct Cancelling {
    int& count;
    ~Cancelling() { --count; }
  } cancelling{cancelling_};

  post(MorvekInterrupt{"cancel", 1});
  std::vector<UserData*> blocks;
  for (const auto& [id, block] : userData_) blocks.push_back(block->get());
  for (UserData* block : blocks) UserDataFunc::setCancel(*block);

  MorvekCommand command = MorvekOtherCommand{"confirm"};
  co_await sendToMorvekIsolate(std::move(command));
  post(MorvekInterrupt{"resume", 1});
}

QCoro::Task<ErrorCode> MorvekOperator::dispose() {
  co_await abort();
  MorvekCommand command = MorvekPlainCommand{MorvekCommandKind::dispose};
  const MorvekIsolateResult result = co_await sendToMorvekIsolate(std::move(command));
  if (result.errorCode() != ErrorCode::ok) log_.error(result.toString());
  closed_ = true;
  returnMsgSubjectListener_.reset();
  repliesListener_.reset();
  finishedListener_.reset();
  if (morvekIsolate_) morvekIsolate_->close();
  co_return result.errorCode();
}

std::string MorvekOperator::getNewUserDataId() const {
  std::string id;
  do {
    id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  } while (userData_.contains(id));
  return id;
}

UserData* MorvekOperator::createUserData(const std::string& id) {
  auto block = std::make_unique<UserDataBlock>(id);
  UserData* data = block->get();
  userData_[id] = std::move(block);
  return data;
}

void MorvekOperator::removeUserData(const std::string& id) { userData_.erase(id); }

QCoro::Task<ErrorCode> MorvekOperator::tuningDataToSynthesizedData(int playbackPosition, EngineCharacter character,
                                                                   TuningData tuningData, int textBlockIndex,
                                                                   SynthesisSettings settings,
                                                                   std::optional<std::string> requestId) {
  if (requestId && userData_.contains(*requestId)) {
    throw std::invalid_argument("synthesis request " + *requestId + " is still running");
  }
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
        Json document = BoundedJson::parse(jsonImStr);
        if (!TuningDataFromJsonConverter::addBookmarkTag(document, playbackPosition)) {
          // The player holds everything back until the bookmark comes: without one nothing would
          // play, so it goes to the start instead.
          log_.warning(startOutOfRangeMessage(playbackPosition));
          TuningDataFromJsonConverter::addBookmarkTag(document, 0);
        }
        jsonImStr = document.dump();
      } catch (const std::exception&) {
        log_.error("Exception occurred in tuningDataToSynthesizedData addBookmarkTag()");
      }
    } else {
      // A start phrase without moras, or a tuning without sentences, plays from the beginning.
      try {
        const auto offset = TuningDataFromJsonConverter::calculateTimeLineOffset(tuningData, playbackPosition);
        if (!offset) log_.warning(startOutOfRangeMessage(playbackPosition));
        timelineOffset = offset.value_or(0);
      } catch (const std::exception& error) {
        log_.error(std::string("Exception occurred in tuningDataToSynthesizedData calculateTimeLineOffset(): ") +
                   error.what());
      }
    }
  }
  log_.debug("中間かな（合成）：\n    " + jsonImStr);

  const std::string id = requestId.value_or(getNewUserDataId());
  UserData* userData = createUserData(id);
  // The block is freed after the final reply, and also when sending fails.
  struct Release {
    MorvekOperator& self;
    std::string id;
    ~Release() { self.removeUserData(id); }
  } release{*this, id};

  MorvekSynthesisCommand command;
  command.textBlockIndex = textBlockIndex;
  command.userDataAddress = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(userData));
  command.jsonImStr = std::move(jsonImStr);
  command.sentenceOffset = 0;
  command.timelineOffset = timelineOffset;
  command.sampleRate = character.sampleRate;
  command.talker.vaxoldicKey = character.vaxoldicKey;
  command.talker.vaxovdicKey = character.vaxovdicKey;
  command.talker.voiceTuning = character.voiceTuning;
  command.talker.masterVolume = settings.masterVolume;
  command.talker.isFusion = false;
  command.useAudioStreaming = settings.playMethod == SynthesisPlayMethod::streaming;
  if (!character.fusionAdditionalKeys.empty()) {
    command.talker.isFusion = true;
    command.talker.baseKey = character.voiceKey;
    command.talker.additionalKey = character.fusionAdditionalKeys.front();
    command.talker.level = character.pitchBase == character.voiceKey ? "level1" : "level2";
  }

  const MorvekIsolateResult result = co_await sendToMorvekIsolate(std::move(command));
  if (result.errorCode() != ErrorCode::ok) log_.info("Synthesis failed.");
  co_return result.errorCode();
}

}  // namespace tavrin
