#include "environment_file/internal/atomic_copy.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/files/file_byte_stream.h"

namespace tavrin::environment_file_internal {

void atomicCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::string error;
  const auto in = FileByteStream::open(source, error);
  if (!in) throw std::runtime_error(error);
  const Outcome written = AtomicFile::writeWith(target, [&in](const AtomicFile::Sink& sink) {
    std::vector<char> buffer(1 << 16);
    while (in->stream()) {
      in->stream().read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      const auto count = in->stream().gcount();
      if (count <= 0) break;
      if (!sink(std::string_view(buffer.data(), static_cast<std::size_t>(count)))) return;
    }
    // Thrown, so that the half-written copy is dropped rather than put in the target's place.
    if (in->failed()) throw std::runtime_error(in->error());
  });
  if (written.failed()) throw std::runtime_error(written.error());
}

}  // namespace tavrin::environment_file_internal
