#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include <QCoro/QCoroTask>

#include "platform/callback_awaiter.h"

namespace tavrin {

// Runs `work` on a thread of its own and resumes the awaiting coroutine with its result on the UI
// thread, through the event loop; an exception thrown by `work` is rethrown there. `work` must
// touch nothing that the UI thread may change meanwhile: give it values or immutable shared data.
// Await on the UI thread of a running QCoreApplication.
template <typename T>
QCoro::Task<T> runInBackground(std::function<T()> work) {
  struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
  };
  struct Run {
    std::thread thread;
  };
  auto run = std::make_shared<Run>();
  CallbackAwaiter<Outcome> awaiter([run, work = std::move(work)](typename CallbackAwaiter<Outcome>::Complete done) {
    run->thread = std::thread([work, done = std::move(done)]() mutable {
      auto outcome = std::make_shared<Outcome>();
      try {
        outcome->value.emplace(work());
      } catch (...) {
        outcome->error = std::current_exception();
      }
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [done = std::move(done), outcome] { done(std::move(*outcome)); },
          Qt::QueuedConnection);
    });
  });
  Outcome outcome = co_await awaiter;
  // The thread has posted its result and only has to return.
  run->thread.join();
  if (outcome.error) std::rethrow_exception(outcome.error);
  co_return std::move(*outcome.value);
}

}  // namespace tavrin
