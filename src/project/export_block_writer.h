#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCoro/QCoroTask>

#include "audio/audio_data_converter.h"
#include "engine/isolate/isolate_controller.h"
#include "platform/subscription.h"
#include "project/export_block_files.h"

namespace tavrin {

// The writing thread of one bulk export run: each block's files (ExportBlockFiles) are built and
// written there while the run goes on with the next block's synthesis, all with one resampling
// session. At most one block is in flight, and the run settles it (takes what became of it and
// answers its alerts on the UI thread) before it hands over the next, so the staging batch is used
// by one thread at a time. Destroying the writer waits for a block still being written. UI thread.
class ExportBlockWriter {
 public:
  explicit ExportBlockWriter(const AudioDataConverter& converter);
  ~ExportBlockWriter();
  ExportBlockWriter(const ExportBlockWriter&) = delete;
  ExportBlockWriter& operator=(const ExportBlockWriter&) = delete;

  bool isPending() const { return pending_; }

  // Hands a block over; throws std::logic_error while another is in flight.
  void submit(ExportBlockFiles::Job job);

  // Runs `action` once the block now in flight has been settled; at once when none is.
  void whenSettled(std::function<void()> action);

  // Waits for the block in flight, has `finish` answer what became of it (on this thread), then
  // runs the actions waiting for it. Nothing to do when no block is in flight.
  QCoro::Task<void> settle(std::function<QCoro::Task<void>(const ExportBlockFiles::Written&)> finish);

 private:
  using Worker = IsolateController<ExportBlockFiles::Job, ExportBlockFiles::Written>;

  void arrive(ExportBlockFiles::Written written);

  std::unique_ptr<Worker> worker_;
  Subscription replies_;
  Subscription finished_;
  bool pending_ = false;
  std::optional<ExportBlockFiles::Written> arrived_;
  std::function<void(bool)> wake_;
  std::vector<std::function<void()>> afterSettled_;
};

}  // namespace tavrin
