#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrin {

// The native block of one synthesis request, shared by the UI thread (which allocates, fills and
// frees it, and sets the cancel byte) and the engine worker (which reads the sizes and the id and
// keeps the running total). C layout: its address crosses the worker boundary as an integer.
struct UserData {
  double unitTotalMsec;            // running total of synthesised audio, in milliseconds
  std::int64_t audioBufferSize;    // bytes per audio buffer requested by the engine
  std::int64_t markerBufferCount;  // marker entries per buffer request
  std::uint8_t isCancel;           // 0 or 1; read and written only as an atomic byte (UserDataFunc)
  const char* talkerId;            // the request's id, NUL-terminated UTF-8, owned by the block's owner
};
static_assert(offsetof(UserData, audioBufferSize) == 8);
static_assert(offsetof(UserData, markerBufferCount) == 16);
static_assert(offsetof(UserData, isCancel) == 24);
static_assert(offsetof(UserData, talkerId) == 32);

namespace UserDataFunc {
inline constexpr std::int64_t kAudioBufferSize = 131072;
inline constexpr std::int64_t kMarkerBufferCount = 8192;

// Any thread.
inline bool isCancel(const UserData& data) {
  return std::atomic_ref<std::uint8_t>(const_cast<std::uint8_t&>(data.isCancel)).load(std::memory_order_acquire) != 0;
}
// Any thread; the flag only ever goes from 0 to 1.
inline void setCancel(UserData& data) {
  std::atomic_ref<std::uint8_t>(data.isCancel).store(1, std::memory_order_release);
}
// "" for a block without an id text.
inline std::string talkerId(const UserData& data) { return data.talkerId ? std::string(data.talkerId) : std::string(); }
}  // namespace UserDataFunc

}  // namespace tavrin
