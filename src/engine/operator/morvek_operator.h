#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <optional>

#include <QCoro/QCoroTask>
#include <QObject>

#include "core/log/log_sink.h"
#include "core/tuning/tuning_data.h"
#include "engine/error_code.h"
#include "engine/isolate/isolate_controller.h"
#include "engine/operator/engine_character.h"
#include "engine/operator/engine_operator_settings.h"
#include "engine/operator/morvek_isolate.h"
#include "engine/operator/morvek_isolate_queue_priority.h"
#include "engine/operator/morvek_isolate_result.h"
#include "engine/operator/morvek_synthesis_record.h"
#include "engine/user_data_block.h"
#include "platform/clock.h"
#include "platform/signal.h"
#include "platform/subscription.h"

namespace tavrin {

// The UI side of the engine worker: starts it, serialises every command to it through a normal
// and a low queue with at most one command in flight, routes its replies, owns the native blocks
// of running syntheses, and implements abort and shutdown. Replies are not matched to requests by
// content: the next reply that ends a command completes the one in flight.
// A waiting command is woken when the command before it has finished (on the next turn of the
// event loop, so that the finished command's caller runs first); nothing polls.
// UI thread only. Destroy it only once no operation is pending (after dispose).
class MorvekOperator {
 public:
  using Handler = std::function<void(MorvekIsolateContext&)>;
  using Isolate = IsolateController<MorvekCommand, MorvekIsolateResult>;

  // `handler` is the worker's body; tests pass scripted ones. Nothing here waits on the clock.
  MorvekOperator(LogSink& log, Clock& clock, Handler handler = &MorvekIsolate::morvekHandler);
  ~MorvekOperator();
  MorvekOperator(const MorvekOperator&) = delete;
  MorvekOperator& operator=(const MorvekOperator&) = delete;

  // Starts the worker and initialises the engine library at `dllPath`; the engine's code. A
  // second call throws std::logic_error.
  QCoro::Task<ErrorCode> init(std::string dllPath);

  // Queues one command and gives the record that ends it. Throws std::logic_error when the worker
  // was never started; if the worker has ended, the command ends with internalError unsent.
  QCoro::Task<MorvekIsolateResult> sendToMorvekIsolate(
      MorvekCommand command, MorvekIsolateQueuePriority priority = MorvekIsolateQueuePriority::normal);

  // Cancels the command in flight (a running synthesis stops at its next engine event) and every
  // normal command queued before the barrier; returns once the barrier has been answered. Low
  // commands and commands queued later go on normally.
  QCoro::Task<void> abort();
  // Aborts, ends the engine library and the worker; the code of the worker's "dispose".
  QCoro::Task<ErrorCode> dispose();

  // One synthesis request: the audio arrives on the synthesized-data subject while it runs, every
  // record carrying `requestId` (drawn here when not given). Throws std::invalid_argument for the
  // id of a request that is still running.
  QCoro::Task<ErrorCode> tuningDataToSynthesizedData(int playbackPosition, EngineCharacter character,
                                                     TuningData tuningData, int textBlockIndex,
                                                     SynthesisSettings settings,
                                                     std::optional<std::string> requestId = std::nullopt);

  // Streamed chunks and the end-of-unit records of syntheses that ended ok.
  Signal<MorvekSynthesisRecord>& synthesizedDataSubject() { return synthesizedData_; }

  std::string getNewUserDataId() const;
  // The new block's address; the block stays owned here until removeUserData.
  UserData* createUserData(const std::string& id);
  void removeUserData(const std::string& id);

  std::size_t userDataCount() const { return userData_.size(); }
  bool isInFlight() const { return inFlight_; }
  bool isCancelling() const { return cancelling_ > 0; }
  std::size_t queuedCount() const { return normalQueue_.size() + lowQueue_.size(); }

 private:
  struct Pending;

  void listenMorvekIsolate();
  void route(const MorvekIsolateResult& result);
  void onWorkerEnded(const WorkerExit& exit);
  void completeInFlight(const MorvekIsolateResult& result);
  void post(MorvekCommand command);
  bool mayGo(const std::shared_ptr<Pending>& pending, MorvekIsolateQueuePriority priority) const;
  void scheduleWake();
  void wakeNext();

  LogSink& log_;
  Handler handler_;
  QObject waker_;  // context of the queued wake-ups; dropping it drops those still pending
  std::unique_ptr<Isolate> morvekIsolate_;
  std::deque<std::shared_ptr<Pending>> normalQueue_;
  std::deque<std::shared_ptr<Pending>> lowQueue_;
  Signal<MorvekIsolateResult> returnMsg_;
  Signal<MorvekSynthesisRecord> synthesizedData_;
  std::function<void(MorvekIsolateResult)> returnMsgCompleter_;
  std::string inFlightCmd_;
  Subscription returnMsgSubjectListener_;
  Subscription repliesListener_;
  Subscription finishedListener_;
  std::map<std::string, std::unique_ptr<UserDataBlock>> userData_;
  bool inFlight_ = false;
  int cancelling_ = 0;  // aborts under way; more than one may overlap
  bool workerEnded_ = false;
  bool closed_ = false;
  bool wakeScheduled_ = false;
};

}  // namespace tavrin
