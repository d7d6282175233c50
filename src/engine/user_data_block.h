#pragma once

#include <cstdint>
#include <string_view>

#include "engine/user_data.h"

namespace tavrin {

// Owner of one UserData block and its id text, both from the native heap. Made by the UI side when
// it sends a synthesis request and dropped after the request's final reply. Move-only.
class UserDataBlock {
 public:
  // A zero-filled block with 0.0, 131072, 8192, not cancelled, and a copy of the id.
  explicit UserDataBlock(std::string_view id);
  UserDataBlock(UserDataBlock&& other) noexcept;
  UserDataBlock& operator=(UserDataBlock&& other) noexcept;
  UserDataBlock(const UserDataBlock&) = delete;
  UserDataBlock& operator=(const UserDataBlock&) = delete;
  ~UserDataBlock();

  UserData* get() const { return data_; }
  // The block's address as it travels in a worker command.
  std::uintptr_t address() const { return reinterpret_cast<std::uintptr_t>(data_); }

 private:
  void reset() noexcept;

  UserData* data_ = nullptr;
};

}  // namespace tavrin
