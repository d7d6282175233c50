#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QCoro/QCoroTask>

#include "audio/audio_data_converter.h"
#include "engine/isolate/isolate_controller.h"
#include "platform/subscription.h"
#include "project/export_block_files.h"

namespace tavrin {

// The writing thread of one bulk export run: each block's files (ExportBlockFiles) are built and
// written there while the run goes on with the next blocks' synthesis, all with one resampling
// session, in the order the blocks were handed over. A few blocks may be in flight at once, so a
// block whose files take longer than the next synthesis does not hold the run up. The run settles
// them (takes what became of each and answers its alerts on the UI thread) oldest first, so alerts
// keep the blocks' order. A block taken is handed to the thread at the next `handOver` (the run
// calls it once the next block's synthesis has been asked for) or when the run waits for the
// writer: woken earlier, the thread may take the processor the run needs to ask for that
// synthesis, and the engine would wait. Destroying the writer waits for the block being written;
// blocks not yet begun are dropped. UI thread.
class ExportBlockWriter {
 public:
  // Blocks that may be in flight at once.
  static constexpr int kAhead = 3;

  explicit ExportBlockWriter(const AudioDataConverter& converter);
  ~ExportBlockWriter();
  ExportBlockWriter(const ExportBlockWriter&) = delete;
  ExportBlockWriter& operator=(const ExportBlockWriter&) = delete;

  bool isPending() const { return inFlight_ > 0; }
  bool hasRoom() const { return inFlight_ < kAhead; }
  // Blocks handed over since the writer was made.
  std::uint64_t submittedCount() const { return submitted_; }

  // Takes a block; throws std::logic_error when kAhead blocks are in flight.
  void submit(ExportBlockFiles::Job job);
  // Gives the blocks taken since the last hand-over to the writing thread.
  void handOver();
  // Blocks given to the writing thread since the writer was made.
  std::uint64_t handedOverCount() const { return handedOver_; }

  // Runs `action` once the block handed over last has been settled; at once when none is in flight.
  void whenSettled(std::function<void()> action);

  using Finish = std::function<QCoro::Task<void>(const ExportBlockFiles::Written&)>;
  // Settles every block in flight, oldest first: waits for its files, has `finish` answer what
  // became of them (on this thread), then runs the actions waiting for it.
  QCoro::Task<void> settle(Finish finish);
  // Settles the oldest blocks until another may be handed over.
  QCoro::Task<void> makeRoom(Finish finish);

 private:
  using Worker = IsolateController<ExportBlockFiles::Job, ExportBlockFiles::Written>;

  QCoro::Task<void> settleOldest(const Finish& finish);
  void arrive(ExportBlockFiles::Written written);

  std::unique_ptr<Worker> worker_;
  Subscription replies_;
  Subscription finished_;
  int inFlight_ = 0;
  std::uint64_t submitted_ = 0;
  std::uint64_t settled_ = 0;
  std::uint64_t handedOver_ = 0;
  // Blocks taken and not yet given to the thread, oldest first.
  std::vector<ExportBlockFiles::Job> taken_;
  // What became of the oldest blocks in flight, as far as the thread has told.
  std::deque<ExportBlockFiles::Written> arrived_;
  std::function<void(bool)> wake_;
  // Actions with the count of blocks that must be settled before they run.
  std::vector<std::pair<std::uint64_t, std::function<void()>>> afterSettled_;
};

}  // namespace tavrin
