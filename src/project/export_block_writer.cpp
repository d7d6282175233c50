#include "project/export_block_writer.h"

#include <stdexcept>
#include <utility>

#include "platform/callback_awaiter.h"

namespace tavrin {

ExportBlockWriter::ExportBlockWriter(const AudioDataConverter& converter)
    : worker_(Worker::spawn<AudioDataConverter>(
          [](const AudioDataConverter& resamplerLibrary, Worker::Context& context) {
            AudioDataConverter::Session resampler = resamplerLibrary.openSession();
            // Each block's audio bytes go into the same memory: fresh pages cost more than the copy.
            std::vector<std::uint8_t> audio;
            while (std::optional<ExportBlockFiles::Job> job = context.take()) {
              context.send(ExportBlockFiles::write(std::move(*job), resampler, &audio));
            }
          },
          converter, "ExportWriter")) {
  replies_ = worker_->replies().listen([this](const ExportBlockFiles::Written& written) { arrive(written); });
  finished_ = worker_->finished().listen([this](const WorkerExit& exit) {
    // Every block in flight that has not been answered is lost with the thread.
    while (static_cast<int>(arrived_.size()) < inFlight_) {
      ExportBlockFiles::Written lost;
      lost.isBulkMode = true;
      lost.failure = "The export's writing thread ended. " + exit.error;
      arrive(std::move(lost));
    }
  });
}

ExportBlockWriter::~ExportBlockWriter() {
  replies_.reset();
  finished_.reset();
  worker_.reset();
}

void ExportBlockWriter::submit(ExportBlockFiles::Job job) {
  if (!hasRoom()) throw std::logic_error("the export's blocks before have not been settled");
  ++inFlight_;
  ++submitted_;
  taken_.push_back(std::move(job));
}

void ExportBlockWriter::handOver() {
  for (ExportBlockFiles::Job& job : taken_) worker_->add(std::move(job));
  handedOver_ += taken_.size();
  taken_.clear();
}

void ExportBlockWriter::whenSettled(std::function<void()> action) {
  if (isPending()) {
    afterSettled_.emplace_back(submitted_, std::move(action));
  } else {
    action();
  }
}

QCoro::Task<void> ExportBlockWriter::settle(Finish finish) {
  while (isPending()) co_await settleOldest(finish);
}

QCoro::Task<void> ExportBlockWriter::makeRoom(Finish finish) {
  while (!hasRoom()) co_await settleOldest(finish);
}

QCoro::Task<void> ExportBlockWriter::settleOldest(const Finish& finish) {
  handOver();
  if (arrived_.empty()) co_await CallbackAwaiter<bool>([this](auto complete) { wake_ = std::move(complete); });
  const ExportBlockFiles::Written written = std::move(arrived_.front());
  arrived_.pop_front();
  --inFlight_;
  ++settled_;
  co_await finish(written);
  std::vector<std::function<void()>> due;
  std::erase_if(afterSettled_, [&](auto& entry) {
    if (entry.first > settled_) return false;
    due.push_back(std::move(entry.second));
    return true;
  });
  for (auto& action : due) action();
}

void ExportBlockWriter::arrive(ExportBlockFiles::Written written) {
  arrived_.push_back(std::move(written));
  if (auto wake = std::exchange(wake_, nullptr)) wake(true);
}

}  // namespace tavrin
