#pragma once

#include <QObject>

#include "app_model/playing_state_type.h"
#include "platform/signal.h"

namespace tavrin {

// The broadcast of the playing state that every play and stop control watches. It keeps no last
// value, and delivers each state after the publishing step has finished (from the event loop), in
// publishing order. States still queued when the subject goes are dropped. UI thread only.
class PlayingStateSubject {
 public:
  void publish(PlayingStateType state);
  [[nodiscard]] Subscription listen(Signal<PlayingStateType>::Listener listener) {
    return signal_.listen(std::move(listener));
  }
  void listen(QObject* owner, Signal<PlayingStateType>::Listener listener) {
    signal_.listen(owner, std::move(listener));
  }

 private:
  QObject context_;
  Signal<PlayingStateType> signal_;
};

}  // namespace tavrin
