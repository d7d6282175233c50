#include "engine/internal/morvek/library.h"

#include <array>
#include <utility>

#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/morvek_error.h"
#include "engine/internal/morvek/native_layout.h"

namespace tavrin {

Library::Library(std::shared_ptr<MorvekBinding> binding) : binding_(std::move(binding)) {}

ErrorCode Library::initialize() {
  alignas(std::max_align_t) std::array<unsigned char, native::kLibraryConfigSize> config{};
  const std::int32_t filled = binding_->function<vaxo::ttsLibraryConfigInitialize>()(config.data());
  if (ErrorCodeFunc::getErrorCode(filled) != ErrorCode::ok) {
    throw MorvekError(MorvekError::Kind::internalError, "Internal Error");
  }
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::ttsLibraryInitialize>()(config.data()));
}

ErrorCode Library::terminate() {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::ttsLibraryTerminate>()());
}

}  // namespace tavrin
