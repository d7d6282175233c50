#include "core/files/atomic_file_batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "core/files/atomic_file.h"
#include "core/files/errno_text.h"

namespace tavrin {

namespace {

std::filesystem::path folderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

bool fsyncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // The flush's reason stays for the caller's message.
  const int code = errno;
  ::close(fd);
  errno = code;
  return synced;
}

}  // namespace

// Flushes staged siblings one after another on its own thread while the batch's user goes on.
class AtomicFileBatch::Flusher {
 public:
  Flusher() : thread_([this] { run(); }) {}
  ~Flusher() { finish(); }
  Flusher(const Flusher&) = delete;
  Flusher& operator=(const Flusher&) = delete;

  void add(std::vector<std::filesystem::path> targets) {
    {
      const std::lock_guard lock(mutex_);
      queue_.insert(queue_.end(), std::make_move_iterator(targets.begin()), std::make_move_iterator(targets.end()));
    }
    wake_.notify_one();
  }

  // Waits until everything added is flushed; gives the targets whose sibling could not be.
  std::vector<std::filesystem::path> finish() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    return std::move(failed_);
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      const std::filesystem::path target = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      const bool flushed = fsyncPath(AtomicFile::siblingOf(target), O_RDONLY);
      lock.lock();
      if (!flushed) failed_.push_back(target);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::filesystem::path> queue_;
  std::vector<std::filesystem::path> failed_;
  bool stopping_ = false;
  std::thread thread_;
};

AtomicFileBatch::AtomicFileBatch(Durability durability) : durability_(durability) {}

AtomicFileBatch::~AtomicFileBatch() {
  if (!staged_.empty()) commit();
}

Outcome AtomicFileBatch::write(const std::filesystem::path& requested, std::string_view bytes) {
  const auto resolved = AtomicFile::finalPathOf(requested);
  if (!resolved) {
    return Outcome::failure("Cannot follow the links of " + requested.string() + ": they go round in a loop", ELOOP);
  }
  const std::filesystem::path& target = *resolved;
  const std::lock_guard lock(mutex_);
  const auto sibling = AtomicFile::siblingOf(target);
  std::string createError;
  int createCode = 0;
  const int fd = AtomicFile::createSibling(target, createError, &createCode);
  if (fd < 0) return Outcome::failure(createError, createCode);
  std::size_t done = 0;
  int writeCode = 0;
  while (done < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      writeCode = count < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(count);
  }
  // The disk starts writing the sibling now, in the background, so that the flush at commit mostly
  // finds it done instead of writing every file of the batch at once.
  if (durability_ == Durability::durable && done == bytes.size()) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (done < bytes.size() || ::close(fd) != 0) {
    if (done == bytes.size()) writeCode = errno;
    errno = writeCode;
    auto error = errnoText("Cannot write", sibling);
    if (done < bytes.size()) ::close(fd);
    ::unlink(sibling.c_str());
    return Outcome::failure(std::move(error), writeCode);
  }
  if (stagedNames_.insert(target.string()).second) staged_.push_back(target);
  if (durability_ == Durability::durable) unflushed_.push_back(target);
  return Outcome::success();
}

void AtomicFileBatch::flushEarlierFiles() {
  const std::lock_guard lock(mutex_);
  if (earlier_ > 0) {
    if (!flusher_) flusher_ = std::make_unique<Flusher>();
    const auto end = unflushed_.begin() + static_cast<std::ptrdiff_t>(earlier_);
    flusher_->add(std::vector<std::filesystem::path>(unflushed_.begin(), end));
    unflushed_.erase(unflushed_.begin(), end);
  }
  earlier_ = unflushed_.size();
}

std::size_t AtomicFileBatch::stagedCount() const {
  const std::lock_guard lock(mutex_);
  return staged_.size();
}

std::vector<Outcome> AtomicFileBatch::commit() {
  const std::lock_guard lock(mutex_);
  std::vector<Outcome> errors;
  const std::vector<std::filesystem::path> targets = std::move(staged_);
  staged_.clear();
  stagedNames_.clear();
  const bool durable = durability_ == Durability::durable;
  std::set<std::string> unflushed;
  for (const auto& target : unflushed_) unflushed.insert(target.string());
  if (flusher_) {
    for (const auto& target : flusher_->finish()) unflushed.insert(target.string());
    flusher_.reset();
  }
  unflushed_.clear();
  earlier_ = 0;

  std::set<std::filesystem::path> folders;
  if (durable) {
    for (const auto& target : targets) folders.insert(folderOf(target));
  }
  // A few files left are flushed one by one; for more, one flush per file system makes every
  // sibling's bytes durable before any rename can be, though it waits for every other program's
  // unwritten data on that file system too.
  constexpr std::size_t kFlushedOneByOne = 8;
  std::map<dev_t, bool> flushed;
  std::map<std::filesystem::path, dev_t> deviceOf;
  if (unflushed.size() > kFlushedOneByOne) {
    for (const auto& folder : folders) {
      const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) continue;
      struct stat info {};
      if (::fstat(fd, &info) == 0) {
        deviceOf[folder] = info.st_dev;
        if (!flushed.contains(info.st_dev)) flushed[info.st_dev] = ::syncfs(fd) == 0;
      }
      ::close(fd);
    }
  }

  for (const auto& target : targets) {
    const auto sibling = AtomicFile::siblingOf(target);
    const auto device = deviceOf.find(folderOf(target));
    const bool flushedWithItsFolder = device != deviceOf.end() && flushed[device->second];
    // Where the file system was not flushed as a whole, the file is flushed on its own.
    const bool needsFlush = unflushed.contains(target.string()) && !flushedWithItsFolder;
    if (needsFlush && !fsyncPath(sibling, O_RDONLY)) {
      const int code = errno;
      errors.push_back(Outcome::failure(errnoText("Cannot write", sibling), code));
      ::unlink(sibling.c_str());
      continue;
    }
    if (::rename(sibling.c_str(), target.c_str()) != 0) {
      const int code = errno;
      errors.push_back(Outcome::failure(errnoText("Cannot replace", target), code));
      ::unlink(sibling.c_str());
    }
  }
  // Make the renames themselves durable.
  for (const auto& folder : folders) fsyncPath(folder, O_RDONLY | O_DIRECTORY);
  return errors;
}

}  // namespace tavrin
