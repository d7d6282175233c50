#include "engine/internal/morvek/vaxo_kana_converter.h"

#include <utility>
#include <vector>

#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/native_text.h"

namespace tavrin {

namespace {
constexpr std::int32_t kConversionArgument = 0;
}

VaxoKanaConverter::VaxoKanaConverter(std::shared_ptr<MorvekBinding> binding)
    : binding_(std::move(binding)),
      object_(EngineObject::create<vaxo::VaxoKanaConverter_new, vaxo::VaxoKanaConverter_delete>(*binding_)) {}

std::string VaxoKanaConverter::toImKana(std::string_view kana) {
  const NativeText input(kana);
  const auto convert = binding_->function<vaxo::VaxoKanaConverter_toImkana>();
  // First call: the output's length in bytes without its NUL.
  const std::int32_t length = convert(nullptr, 0, input.get(), kConversionArgument);
  if (length <= 0) return {};
  // Zero-filled with room for the NUL, so the read below stays inside the buffer even if the
  // engine writes less than it announced.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  (void)convert(buffer.data(), buffer.size(), input.get(), kConversionArgument);
  buffer.back() = '\0';
  return std::string(buffer.data());
}

}  // namespace tavrin
