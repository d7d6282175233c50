// A whole voice info file: salt, initialisation vector and cipher text around the compressed
// document. The seeds are enciphered under the password below, so the fuzzer reaches the inside.
#include <exception>

#include "fuzz_input.h"
#include "voice/info_bin.h"

namespace {

class FixedKey : public tavrin::InfoKeySource {
 public:
  std::optional<std::string> password() const override { return std::string("fuzz-password"); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  static const FixedKey key;
  try {
    (void)InfoBin::read(fuzz::inputFile(fuzz::text(data, size), "info.bin"), key);
  } catch (const std::exception&) {
  }
  return 0;
}
