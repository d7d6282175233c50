#include "engine/internal/im_kana_protector.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/internal/morvek/native_text.h"

namespace tavrin {

ImKanaProtector::ImKanaProtector(std::shared_ptr<MorvekBinding> binding) : binding_(std::move(binding)) {}

template <typename F>
ImKanaProtector::Result ImKanaProtector::run(std::string_view input) {
  return call<F>(binding_->function<F>(), input);
}

template <typename F>
ImKanaProtector::Result ImKanaProtector::call(typename F::Pointer function, std::string_view input) {
  const NativeText text(input);
  // One call usually does: the stored form is the text plus a fixed header, grown at most by a
  // third, and a decoded text is shorter than its stored form. Only a buffer found too small costs
  // the second call that first asks for the length.
  std::vector<char> buffer(input.size() + input.size() / 2 + kHeadroom, '\0');
  std::int32_t written = function(buffer.data(), buffer.size(), text.get());
  if (written >= 0 && static_cast<std::size_t>(written) < buffer.size()) {
    return {ErrorCode::ok, std::string(buffer.data(), static_cast<std::size_t>(written))};
  }
  if (written < 0 && ErrorCodeFunc::getErrorCode(written) != ErrorCode::resourceFull) {
    return {ErrorCodeFunc::getErrorCode(written), {}};
  }
  const std::int32_t length = function(nullptr, 0, text.get());
  if (length < 0) return {ErrorCodeFunc::getErrorCode(length), {}};
  buffer.assign(static_cast<std::size_t>(length) + 1, '\0');
  written = function(buffer.data(), buffer.size(), text.get());
  if (written < 0) return {ErrorCodeFunc::getErrorCode(written), {}};
  // Never read past what was allocated, whatever length the second call reports.
  const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(written), static_cast<std::size_t>(length));
  return {ErrorCode::ok, std::string(buffer.data(), size)};
}

ImKanaProtector::Result ImKanaProtector::encode(std::string_view plain) {
  return run<vaxo::ImKanaProtector_encode>(plain);
}

ImKanaProtector::Result ImKanaProtector::decode(std::string_view cipher) {
  return run<vaxo::ImKanaProtector_decode>(cipher);
}

std::vector<ImKanaProtector::Result> ImKanaProtector::decodeList(const std::vector<std::string>& ciphers) {
  std::vector<Result> results;
  results.reserve(ciphers.size());
  // The library is looked up once for the list: a project's open decodes a text per block.
  const auto function = binding_->function<vaxo::ImKanaProtector_decode>();
  for (const std::string& cipher : ciphers) {
    try {
      results.push_back(call<vaxo::ImKanaProtector_decode>(function, cipher));
    } catch (const std::exception&) {
      // Each text fails alone, with the code its own decode command would have been answered with.
      results.push_back({ErrorCode::internalError, {}});
    }
  }
  return results;
}

}  // namespace tavrin
