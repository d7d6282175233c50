/*
 * Keeps one process-wide flag and flips it by atomic compare-and-exchange, so of several threads
 * calling initialize at once exactly one gets ok and the others get alreadyInitialized; terminate
 * mirrors this.
 */
#include "library_state.h"

#include <atomic>

namespace standin {

namespace {
std::atomic<bool> initialized{false};
}

bool LibraryState::isInitialized() noexcept { return initialized.load(); }

ResultCode LibraryState::initialize() noexcept {
    bool expected = false;
    return initialized.compare_exchange_strong(expected, true) ? ResultCode::ok : ResultCode::alreadyInitialized;
}

ResultCode LibraryState::terminate() noexcept {
    bool expected = true;
    return initialized.compare_exchange_strong(expected, false) ? ResultCode::ok : ResultCode::noInitialized;
}

} // namespace standin
