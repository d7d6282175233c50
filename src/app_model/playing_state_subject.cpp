#include "app_model/playing_state_subject.h"

#include <QMetaObject>

namespace tavrin {

void PlayingStateSubject::publish(PlayingStateType state) {
  QMetaObject::invokeMethod(
      &context_, [this, state] { signal_.publish(state); }, Qt::QueuedConnection);
}

}  // namespace tavrin
