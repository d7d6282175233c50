#pragma once

#include <QCoro/QCoroTask>
#include <deque>
#include <functional>
#include <optional>

#include "controls/file_dialog_service.h"
#include "platform/callback_awaiter.h"

namespace tavrin::test {

// A host file-dialog service whose dialogs stay open until the test answers them, in order.
// It remembers what each dialog was asked with.
class ScriptedFileDialogService : public FileDialogService {
 public:
  struct Request {
    enum class Kind { file, folder };
    Kind kind;
    QStringList extensions;
    std::optional<QString> initialDirectory;
  };

  QCoro::Task<FileDialogResult> openFile(QStringList extensions, std::optional<QString> initialDirectory) override {
    requests.push_back({Request::Kind::file, std::move(extensions), std::move(initialDirectory)});
    co_return co_await wait();
  }

  QCoro::Task<FileDialogResult> openFolder() override {
    requests.push_back({Request::Kind::folder, {}, std::nullopt});
    co_return co_await wait();
  }

  bool isOpen() const { return !pending_.empty(); }

  // Ends the oldest open dialog with `result`.
  void answer(FileDialogResult result) {
    auto complete = std::move(pending_.front());
    pending_.pop_front();
    complete(std::move(result));
  }

  std::vector<Request> requests;

 private:
  CallbackAwaiter<FileDialogResult> wait() {
    return CallbackAwaiter<FileDialogResult>(
        [this](std::function<void(FileDialogResult)> complete) { pending_.push_back(std::move(complete)); });
  }

  std::deque<std::function<void(FileDialogResult)>> pending_;
};

}  // namespace tavrin::test
