#include "engine/internal/morvek/talker_config.h"

#include <utility>

#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/native_text.h"

namespace tavrin {

namespace {

// The engine's kana encoding number that the editor always sets, and the second argument of every
// marker mode call.
constexpr std::int32_t kVaxoKanaEncoding = 0;
constexpr std::int32_t kMarkerModeArgument = 2;

}  // namespace

TalkerConfig::TalkerConfig(std::shared_ptr<MorvekBinding> binding)
    : binding_(std::move(binding)),
      object_(EngineObject::create<vaxo::TalkerConfig_new, vaxo::TalkerConfig_delete>(*binding_)) {
  const auto encoded = binding_->function<vaxo::TalkerConfig_setVaxoKanaEncoding>()(object_.get(), kVaxoKanaEncoding);
  if (ErrorCodeFunc::getErrorCode(encoded) != ErrorCode::ok) {
    throw MorvekError(MorvekError::Kind::internalError, "Internal error");
  }
}

ErrorCode TalkerConfig::setVolume(double value) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::TalkerConfig_setVolume>()(object_.get(), value));
}

ErrorCode TalkerConfig::setMasterVolume(double value) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::TalkerConfig_setMasterVolume>()(object_.get(), value));
}

ErrorCode TalkerConfig::setRate(double value) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::TalkerConfig_setRate>()(object_.get(), value));
}

ErrorCode TalkerConfig::setPitch(double value) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::TalkerConfig_setPitch>()(object_.get(), value));
}

ErrorCode TalkerConfig::setEmph(double value) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::TalkerConfig_setEmph>()(object_.get(), value));
}

ErrorCode TalkerConfig::setWaitTime(Wait wait, std::int32_t milliseconds) {
  return ErrorCodeFunc::getErrorCode(
      binding_->function<vaxo::TalkerConfig_setWaitTime>()(object_.get(), WaitFunc::engineNumber(wait), milliseconds));
}

ErrorCode TalkerConfig::setStyleColor(std::string_view styles) {
  const NativeText text(styles);
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::TalkerConfig_setStyleColor>()(object_.get(), text.get()));
}

ErrorCode TalkerConfig::setMarkerMode(MarkerType type) {
  return ErrorCodeFunc::getErrorCode(binding_->function<vaxo::TalkerConfig_setMarkerMode>()(
      object_.get(), MarkerTypeFunc::engineNumber(type), kMarkerModeArgument));
}

}  // namespace tavrin
