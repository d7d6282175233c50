#include "platform/worker_thread.h"

#include <pthread.h>

namespace tavrin::detail {

void setCurrentThreadName(const std::string& name) {
  // Linux allows 15 characters plus the terminator.
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

}  // namespace tavrin::detail
