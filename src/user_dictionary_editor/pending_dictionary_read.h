#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "platform/detached_task.h"
#include "user_dictionary/read_user_dic_result.h"

namespace tavrin {

// The read of one dictionary that a tab page waits for: none, running, delivered (with its result) or
// failed (it ended with an error instead of a result). Starting another read forgets the one running:
// only the newest read is ever delivered. UI thread only.
template <typename Entry>
class PendingDictionaryRead {
 public:
  enum class State { none, running, delivered, failed };

  // `onDone` runs once `read` has ended, unless another read replaced it or this object is gone.
  void start(QCoro::Task<ReadUserDicResult<Entry>> read, std::function<void()> onDone) {
    const int generation = begin(State::running);
    startDetached(run(slot_, generation, std::move(read), std::move(onDone)));
  }
  void clear() { begin(State::none); }

  State state() const { return slot_->state; }
  // The delivered result; none in every other state.
  const std::optional<ReadUserDicResult<Entry>>& result() const { return slot_->result; }
  // Counts every change of state, so that a page can tell a new read from the one it shows.
  int generation() const { return slot_->generation; }

 private:
  struct Slot {
    State state = State::none;
    std::optional<ReadUserDicResult<Entry>> result;
    int generation = 0;
  };

  int begin(State state) {
    slot_->state = state;
    slot_->result.reset();
    return ++slot_->generation;
  }

  static QCoro::Task<> run(std::weak_ptr<Slot> weak, int generation, QCoro::Task<ReadUserDicResult<Entry>> read,
                           std::function<void()> onDone) {
    std::optional<ReadUserDicResult<Entry>> result;
    try {
      result = co_await std::move(read);
    } catch (const std::exception&) {
      result.reset();
    }
    const auto slot = weak.lock();
    if (!slot || slot->generation != generation) co_return;
    slot->state = result ? State::delivered : State::failed;
    slot->result = std::move(result);
    ++slot->generation;
    if (onDone) onDone();
  }

  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace tavrin
