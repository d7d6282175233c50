#pragma once

#include <QObject>
#include <deque>
#include <variant>
#include <vector>

#include "platform/host/host_file_dialogs.h"

namespace tavrin::test {

// File dialogs for tests, answered from a script: each call takes the next scripted answer (a path
// or nothing for a cancelled dialog) and delivers it by queued invocation, never before the call
// returns. A call without a scripted answer stays open until `answerPending`.
class FakeHostFileDialogs : public HostFileDialogs {
 public:
  using Request = std::variant<SaveFileRequest, OpenFileRequest, std::optional<QString>>;

  void scriptAnswer(std::optional<QString> path) { script_.push_back(std::move(path)); }

  void saveFile(const SaveFileRequest& request, PathHandler done) override { take(request, std::move(done)); }
  void openFile(const OpenFileRequest& request, PathHandler done) override { take(request, std::move(done)); }
  void chooseFolder(const std::optional<QString>& initialDirectory, PathHandler done) override {
    take(initialDirectory, std::move(done));
  }

  // Answers the oldest open call; false when none is open.
  bool answerPending(std::optional<QString> path);

  const std::vector<Request>& requests() const { return requests_; }
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  void take(Request request, PathHandler done);

  QObject context_;
  std::deque<std::optional<QString>> script_;
  std::deque<PathHandler> pending_;
  std::vector<Request> requests_;
};

}  // namespace tavrin::test
