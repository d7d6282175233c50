#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <QCoro/QCoroTask>

#include "platform/callback_awaiter.h"

namespace tavrin {

// Resumes the awaiting coroutine on a later turn of the event loop, after the events already
// posted: work queued meanwhile (the next command of a worker's queue, a repaint) goes first.
// UI thread of a running QCoreApplication.
inline QCoro::Task<> nextTurn() {
  CallbackAwaiter<bool> later([](CallbackAwaiter<bool>::Complete done) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [done] { done(true); }, Qt::QueuedConnection);
  });
  co_await later;
}

}  // namespace tavrin
