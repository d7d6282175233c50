#include "support/fake_host_file_dialogs.h"

#include <QMetaObject>

namespace tavrin::test {

void FakeHostFileDialogs::take(Request request, PathHandler done) {
  requests_.push_back(std::move(request));
  if (script_.empty()) {
    pending_.push_back(std::move(done));
    return;
  }
  auto answer = std::move(script_.front());
  script_.pop_front();
  QMetaObject::invokeMethod(
      &context_, [done = std::move(done), answer = std::move(answer)] { done(answer); }, Qt::QueuedConnection);
}

bool FakeHostFileDialogs::answerPending(std::optional<QString> path) {
  if (pending_.empty()) return false;
  auto done = std::move(pending_.front());
  pending_.pop_front();
  done(std::move(path));
  return true;
}

}  // namespace tavrin::test
