#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tavrin::test {

// While it lives, a write that would make any file of the process larger than `bytes` fails (EFBIG)
// as a write on a full disk fails, also for root and on the writing threads. The size limit is the
// process's own, so nothing outside the test is touched.
class SimulatedFullDisk {
 public:
  explicit SimulatedFullDisk(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SimulatedFullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  SimulatedFullDisk(const SimulatedFullDisk&) = delete;
  SimulatedFullDisk& operator=(const SimulatedFullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

}  // namespace tavrin::test
