#include "app_model/settings/app_settings_func.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "app_model/settings/app_settings_format_error.h"
#include "core/files/atomic_file.h"
#include "core/files/broken_file.h"
#include "core/files/file_bytes.h"
#include "core/json/bounded_json.h"
#include "core/record/record_func.h"

namespace tavrin {

namespace {

constexpr const char* kSetAsideExtension = "json";

// The integer before the first "." (the whole text without one).
long long majorVersion(const std::string& version) {
  std::string_view major(version);
  major = major.substr(0, major.find('.'));
  if (!major.empty() && major.front() == '+') major.remove_prefix(1);
  long long value = 0;
  const auto result = std::from_chars(major.data(), major.data() + major.size(), value);
  if (major.empty() || result.ec != std::errc() || result.ptr != major.data() + major.size()) {
    throw AppSettingsFormatError("The version \"" + version + "\" has no integer major number");
  }
  return value;
}

class UnsupportedVersion : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

AppSettingsFunc::AppSettingsFunc(std::filesystem::path settingsFolder, LogSink& log, Clock now)
    : folder_(std::move(settingsFolder)), log_(log), now_(std::move(now)) {}

std::filesystem::path AppSettingsFunc::settingsPath() const { return folder_ / kFileName; }

std::string AppSettingsFunc::encode(const AppSettings& settings) {
  return RecordFunc::with(settings, &AppSettings::version, AppSettings::kCurrentVersion)
      .toJson()
      .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

AppSettings AppSettingsFunc::decode(const std::string& bytes) {
  // The parser rejects bytes that are not UTF-8, inside strings and out, but would take a NUL
  // byte for the end of the text and ignore whatever follows it.
  if (bytes.find('\0') != std::string::npos) throw AppSettingsFormatError("The settings file holds a NUL byte");
  auto json = BoundedJson::parse(bytes);
  if (!json.is_object()) throw AppSettingsFormatError("The settings file does not hold a JSON object");
  AppSettings::fixJson(json);
  return AppSettings::fromJson(json);
}

AppSettings AppSettingsFunc::load() const {
  const auto path = settingsPath();
  std::error_code statusError;
  const auto status = std::filesystem::status(path, statusError);
  if (status.type() == std::filesystem::file_type::not_found) {
    log_.info(path.string() + " is not exist. Create new file.");
    const AppSettings defaults;
    write(defaults);
    return defaults;
  }

  std::string readError;
  std::optional<std::string> bytes;
  // Only a regular file is read: opening a named pipe in its place would wait for a writer.
  bytes = FileBytes::read(path, readError);
  // Set once the tree has been read; a version error afterwards keeps it in use.
  std::optional<AppSettings> read;
  std::string failure;
  try {
    if (!bytes) throw std::runtime_error(readError);
    read = decode(*bytes);

    const std::string version = read->version.empty() ? "1.0" : read->version;
    if (majorVersion(version) > majorVersion(AppSettings::kCurrentVersion)) {
      log_.warning("Warning: [load app_settings] This app_settings file version (V" + version + ") is Unsupported.");
      throw UnsupportedVersion("Unsupported version " + version);
    }
    return *read;
  } catch (const std::exception& e) {
    failure = e.what();
  }

  log_.error("Unable to read file. Don't have permission or broken.\n    " + path.string());
  log_.error(failure);

  std::string setAsideError;
  const auto setAsidePath = bytes ? BrokenFile::setAside(path, *bytes, kSetAsideExtension, now_(), &setAsideError)
                                  : BrokenFile::moveAside(path, kSetAsideExtension, now_(), &setAsideError);
  if (!setAsidePath) {
    // Replacing the file now would lose it: leave it where it is and go on with the defaults.
    log_.error(
        "Unable to evacuate broken file; the settings file is left as it is and the default settings are "
        "used.\n    " +
        setAsideError);
    return AppSettings{};
  }
  log_.info("Evacuated broken file.\n    " + setAsidePath->string());
  log_.info("Create new file...");
  const AppSettings use = read.value_or(AppSettings{});
  write(use);
  return use;
}

void AppSettingsFunc::write(const AppSettings& settings) const {
  const auto path = settingsPath();
  std::error_code folderError;
  std::filesystem::create_directories(folder_, folderError);
  const Outcome written = folderError
                              ? Outcome::failure("Cannot create " + folder_.string() + ": " + folderError.message())
                              : AtomicFile::write(path, encode(settings));
  if (written.failed()) {
    log_.error("Unable to create file.\n    " + path.string());
    log_.error(written.error());
    return;
  }
  log_.info("successfully wrote appSetting file.\n    " + path.string());
}

}  // namespace tavrin
