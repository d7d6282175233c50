// A tar archive (a tuning-asset file): decoded, then unpacked into a folder of its own. Whatever
// the input, nothing may appear beside that folder and no link may appear inside it.
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "core/archive/archive_processor.h"
#include "core/archive/tar_decoder_ex.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  using namespace tavrin;
  static fuzz::NullLog log;
  try {
    (void)TarDecoderEx().decodeBytes(fuzz::text(data, size));
  } catch (const std::exception&) {
  }

  const auto tarFile = fuzz::inputFile(fuzz::text(data, size), "archive.tar");
  const auto box = fuzz::workFolder() / "tar_box";
  const auto folder = box / "folder";
  std::error_code ignored;
  fs::remove_all(box, ignored);
  fs::create_directories(folder);
  (void)ArchiveProcessor(folder, log).importTar(tarFile);

  for (const auto& item : fs::directory_iterator(box)) {
    if (item.path() != folder) std::abort();  // a member escaped the folder
  }
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    if (item.is_symlink()) std::abort();  // a member became a link
  }
  fs::remove_all(box, ignored);
  return 0;
}
