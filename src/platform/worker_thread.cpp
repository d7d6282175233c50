#include "platform/worker_thread.h"

#include <pthread.h>

#include <QCoreApplication>

namespace tavrin::detail {

namespace {

QEvent::Type wakeEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace

void ReplyWaker::wake() { QCoreApplication::postEvent(this, new QEvent(wakeEventType())); }

bool ReplyWaker::event(QEvent* event) {
  if (event->type() != wakeEventType()) return QObject::event(event);
  if (context_) onWake_(context_);
  return true;
}

void setCurrentThreadName(const std::string& name) {
  // Linux allows 15 characters plus the terminator.
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

}  // namespace tavrin::detail
