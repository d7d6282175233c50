// An illustration package (a zip a character file may name): checked, its icon and description
// read, and loaded as an illustration set.
#include <exception>

#include "fuzz_input.h"
#include "illust/illust_model.h"
#include "illust/illust_package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  static fuzz::NullLog log;
  const std::string path = fuzz::inputFile(fuzz::text(data, size), "package.zip").string();
  try {
    const IllustPackage package(path);
    (void)package.validateIllustPackage();
    (void)package.getIconData();
    (void)package.getDescriptionMessage();
    const IllustModel model(path, &log);
    (void)model.images().size();
  } catch (const std::exception&) {
  }
  return 0;
}
