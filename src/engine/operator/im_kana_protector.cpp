#include "engine/operator/im_kana_protector.h"

#include <utility>
#include <vector>

#include "engine/morvek/native_text.h"

namespace tavrin {

ImKanaProtector::ImKanaProtector(std::shared_ptr<MorvekBinding> binding) : binding_(std::move(binding)) {}

template <typename F>
ImKanaProtector::Result ImKanaProtector::run(std::string_view input) {
  const NativeText text(input);
  auto function = binding_->function<F>();
  const std::int32_t length = function(nullptr, 0, text.get());
  if (length < 0) return {ErrorCodeFunc::getErrorCode(length), {}};
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  const std::int32_t written = function(buffer.data(), buffer.size(), text.get());
  if (written < 0) return {ErrorCodeFunc::getErrorCode(written), {}};
  // Never read past what was allocated, whatever length the second call reports.
  const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(written), static_cast<std::size_t>(length));
  return {ErrorCode::ok, std::string(buffer.data(), size)};
}

ImKanaProtector::Result ImKanaProtector::encode(std::string_view plain) { return run<vaxo::ImKanaProtector_encode>(plain); }

ImKanaProtector::Result ImKanaProtector::decode(std::string_view cipher) {
  return run<vaxo::ImKanaProtector_decode>(cipher);
}

}  // namespace tavrin
