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
    if (!pending_ || arrived_) return;
    ExportBlockFiles::Written lost;
    lost.isBulkMode = true;
    lost.failure = "The export's writing thread ended. " + exit.error;
    arrive(std::move(lost));
  });
}

ExportBlockWriter::~ExportBlockWriter() {
  replies_.reset();
  finished_.reset();
  worker_.reset();
}

void ExportBlockWriter::submit(ExportBlockFiles::Job job) {
  if (pending_) throw std::logic_error("the export's block before has not been settled");
  pending_ = true;
  worker_->add(std::move(job));
}

void ExportBlockWriter::whenSettled(std::function<void()> action) {
  if (pending_) {
    afterSettled_.push_back(std::move(action));
  } else {
    action();
  }
}

QCoro::Task<void> ExportBlockWriter::settle(std::function<QCoro::Task<void>(const ExportBlockFiles::Written&)> finish) {
  if (pending_) {
    if (!arrived_) co_await CallbackAwaiter<bool>([this](auto complete) { wake_ = std::move(complete); });
    const ExportBlockFiles::Written written = std::move(*arrived_);
    arrived_.reset();
    pending_ = false;
    co_await finish(written);
  }
  for (auto& action : std::exchange(afterSettled_, {})) action();
}

void ExportBlockWriter::arrive(ExportBlockFiles::Written written) {
  arrived_ = std::move(written);
  if (auto wake = std::exchange(wake_, nullptr)) wake(true);
}

}  // namespace tavrin
