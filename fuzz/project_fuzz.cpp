// The project file, read as the project controller opens it (the record, then the version rule),
// and written back. What the editor writes of a file it opened must open again: a save that cannot
// be reopened loses the project, so that is a finding too.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "fuzz_input.h"
#include "project/project_file_func.h"
#include "project/project_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  std::optional<ProjectSetting> setting;
  try {
    setting = ProjectSetting::decode(std::string(fuzz::text(data, size)));
  } catch (const std::exception&) {
    return 0;
  }
  try {
    (void)ProjectFileFunc::isSupportedVersion(setting->version);
  } catch (const std::exception&) {
  }
  const std::string written = setting->encode();
  try {
    (void)ProjectSetting::decode(written);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "A project written after opening does not open again: %s\n", error.what());
    std::abort();
  }
  return 0;
}
