#include "engine/user_data_block.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace tavrin {

UserDataBlock::UserDataBlock(std::string_view id) {
  data_ = static_cast<UserData*>(std::calloc(1, sizeof(UserData)));
  if (!data_) throw std::bad_alloc();
  char* idText = static_cast<char*>(std::malloc(id.size() + 1));
  if (!idText) {
    std::free(data_);
    throw std::bad_alloc();
  }
  std::memcpy(idText, id.data(), id.size());
  idText[id.size()] = '\0';
  data_->unitTotalMsec = 0.0;
  data_->audioBufferSize = UserDataFunc::kAudioBufferSize;
  data_->markerBufferCount = UserDataFunc::kMarkerBufferCount;
  data_->isCancel = 0;
  data_->talkerId = idText;
}

UserDataBlock::UserDataBlock(UserDataBlock&& other) noexcept : data_(std::exchange(other.data_, nullptr)) {}

UserDataBlock& UserDataBlock::operator=(UserDataBlock&& other) noexcept {
  if (this != &other) {
    reset();
    data_ = std::exchange(other.data_, nullptr);
  }
  return *this;
}

UserDataBlock::~UserDataBlock() { reset(); }

void UserDataBlock::reset() noexcept {
  if (!data_) return;
  std::free(const_cast<char*>(data_->talkerId));
  std::free(data_);
  data_ = nullptr;
}

}  // namespace tavrin
