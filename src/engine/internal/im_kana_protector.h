#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/error_code.h"
#include "engine/internal/morvek/engine_function.h"
#include "engine/internal/morvek/morvek_binding.h"

namespace tavrin {

namespace vaxo {
// Both return the length of the result without its NUL, or a negative engine code; the result is
// written only when the buffer holds it and its NUL.
using ImKanaProtector_encode =
    EngineFunction<"vaxo_ImKanaProtector_encode", std::int32_t(char*, std::size_t, const char*)>;
using ImKanaProtector_decode =
    EngineFunction<"vaxo_ImKanaProtector_decode", std::int32_t(char*, std::size_t, const char*)>;
}  // namespace vaxo

// The engine's protection of stored intermediate language: a reversible pair of text transforms.
// Thread: the engine worker only.
class ImKanaProtector {
 public:
  struct Result {
    ErrorCode code = ErrorCode::ok;
    std::string text;  // empty unless code is ok
  };

  explicit ImKanaProtector(std::shared_ptr<MorvekBinding> binding);

  // Throw MorvekError for a missing function or a text with an embedded NUL.
  Result encode(std::string_view plain);
  Result decode(std::string_view cipher);
  // Each text decoded as decode does; a text that would throw gives internalError. Throws
  // MorvekError only when the library or its function is missing.
  std::vector<Result> decodeList(const std::vector<std::string>& ciphers);

 private:
  // Room for the protected form's header beyond the text itself.
  static constexpr std::size_t kHeadroom = 256;

  template <typename F>
  Result run(std::string_view input);
  template <typename F>
  static Result call(typename F::Pointer function, std::string_view input);

  std::shared_ptr<MorvekBinding> binding_;
};

}  // namespace tavrin
