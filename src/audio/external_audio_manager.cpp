#include "audio/external_audio_manager.h"

#include <nlohmann/json.hpp>

#include "core/app_error.h"
#include "core/files/atomic_file.h"
#include "core/files/broken_file.h"
#include "core/files/file_bytes.h"
#include "core/json/bounded_json.h"
#include "core/paths/path_to_json_converter.h"
#include "user_dictionary/user_dictionary_header_morvek.h"

namespace tavrin {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSeparator = "------";
constexpr const char* kSetAsideExtension = "json";

std::string codeText(TesmoErrorCode code) { return TesmoErrorCodeFunc::qualifiedName(code); }

std::string keyRefusedText(const char* operation, const std::string& key, const std::string& reason) {
  return std::string("ExternalAudioSettings ") + operation + ": key refused.\n    key: " + key +
         "\n    reason: " + reason;
}

// Creates the file's folder with its parents; the error when that fails.
std::optional<std::string> createFolderOf(const fs::path& file) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error.message();
  return std::nullopt;
}

}  // namespace

ExternalAudioManager::ExternalAudioManager(ExternalAudioEngine& engine, LogSink& log, fs::path ekdicPath, Clock now)
    : engine_(engine), log_(log), ekdicPath_(std::move(ekdicPath)), now_(std::move(now)) {}

QCoro::Task<void> ExternalAudioManager::load(fs::path settingsFile) {
  const std::optional<ExternalAudioSettings> previous = settings_;
  settings_ = readSettingJsonFile(settingsFile);
  settingsPath_ = settingsFile;

  if (previous) {
    for (const auto& item : previous->externalAudioItems()) {
      const TesmoErrorCode code = co_await engine_.pathSetRemove(item.key());
      if (code != TesmoErrorCode::ok) {
        log_.error("ExternalAudioManager load: pathSetRemove failed.\n    key: " + item.key() +
                   "\n    error: " + codeText(code));
      }
    }
    co_await unloadEkdic();
  }

  co_await createEkdic(settings_);
  co_await loadEkdic();
  co_await bulkPathSet(settings_);
}

ExternalAudioSettings ExternalAudioManager::readSettingJsonFile(const fs::path& path) {
  const auto readFailed = [&](const std::string& error) {
    log_.error("ExternalAudioSettings read failed.\n    path: " + path.string() + "\n    error: " + error);
  };
  std::error_code existsError;
  const bool exists = fs::exists(path, existsError);
  if (existsError) {
    readFailed(existsError.message());
    return ExternalAudioSettings();
  }
  if (!exists) {
    log_.info("ExternalAudioSettings not found. Create new file.");
    const ExternalAudioSettings defaults;
    write(path, defaults);
    return defaults;
  }

  ExternalAudioSettings settings;
  std::string readError;
  const std::optional<std::string> bytes = FileBytes::read(path, readError);
  bool unusable = false;
  try {
    if (!bytes) throw AppError(readError);
    settings = ExternalAudioSettings::fromJson(BoundedJson::parse(*bytes));
    if (!ExternalAudioSettingsFunc::isSupportedVersion(settings.version())) {
      log_.error("ExternalAudioSettings version is not supported.\n    path: " + path.string() +
                 "\n    version: " + settings.version() + "\n    Create new file.");
      settings = ExternalAudioSettings();
      unusable = true;
    }
  } catch (const std::exception& error) {
    readFailed(error.what());
    settings = ExternalAudioSettings();
    unusable = true;
  }
  if (unusable) replaceUnusable(path, bytes);
  log_.info("ExternalAudioManager._readSettingJsonFile() done.");
  return settings;
}

void ExternalAudioManager::replaceUnusable(const fs::path& path, const std::optional<std::string>& bytes) {
  // The user's items are in that file: it is set aside whole before the defaults take its place, so
  // that no later write loses it. Only a file is moved aside, never a folder in its place.
  std::error_code statusError;
  if (!bytes && !fs::is_regular_file(fs::symlink_status(path, statusError))) return;
  std::string error;
  const auto setAside = bytes ? BrokenFile::setAside(path, *bytes, kSetAsideExtension, now_(), &error)
                              : BrokenFile::moveAside(path, kSetAsideExtension, now_(), &error);
  if (!setAside) {
    log_.error("ExternalAudioSettings file is left as it is: it could not be set aside.\n    path: " + path.string() +
               "\n    error: " + error);
    return;
  }
  log_.info("Evacuated broken file.\n    " + setAside->string());
  write(path, ExternalAudioSettings());
}

void ExternalAudioManager::write(const fs::path& path, const ExternalAudioSettings& settings) {
  const auto failed = [&](const std::string& error) {
    log_.error("ExternalAudioSettings file write failed.\n    path: " + path.string() + "\n    error: " + error);
  };
  if (const auto error = createFolderOf(path)) {
    failed(*error);
    return;
  }
  const std::string json = settings.withVersion(ExternalAudioSettings::kVersion).toJson().dump();
  if (const Outcome written = AtomicFile::write(path, json); written.failed()) {
    failed(written.error());
    return;
  }
  log_.info("ExternalAudioSettings file write success.");
}

std::vector<ExternalAudioEntry> ExternalAudioManager::externalAudioItemListToEntryList(
    const std::vector<ExternalAudioItem>& items) {
  std::vector<ExternalAudioEntry> entries;
  entries.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    entries.emplace_back(static_cast<int>(i), items[i].text(), items[i].key(), items[i].enable());
  }
  return entries;
}

QCoro::Task<void> ExternalAudioManager::createEkdic(std::optional<ExternalAudioSettings> settings) {
  const auto failed = [&](const std::string& error) {
    log_.error("ExternalAudioSettings createDic failed.\n    path: " + ekdicPath_.string() + "\n    error: " + error);
  };
  if (const auto error = createFolderOf(ekdicPath_)) {
    failed(*error);
    co_return;
  }

  const auto entries =
      externalAudioItemListToEntryList(settings ? settings->externalAudioItems() : std::vector<ExternalAudioItem>{});
  std::string content = UserDictionaryHeaderMorvek::getEkdicHeaderMorvek6() + "\n";
  std::optional<std::string> entryError;
  for (const auto& entry : entries) {
    if (!entry.enable()) continue;
    if (const auto refusal = ExternalAudioEntry::keyRefusal(entry.key())) {
      log_.error(keyRefusedText("createDic", entry.key(), *refusal));
      continue;
    }
    const auto json = co_await ExternalAudioEntry::getJsonString(engine_, log_, entry);
    if (!json) {
      entryError = "the engine could not encode the entry of key " + entry.key();
      break;
    }
    content += std::string(kSeparator) + "\n" + *json + "\n";
  }
  // The entries made before a failure are kept, as whole lines.
  const Outcome written = AtomicFile::write(ekdicPath_, content);
  if (entryError || written.failed()) {
    failed(entryError ? *entryError : written.error());
    co_return;
  }
  log_.info("ExternalAudioSettings createDic success.");
}

QCoro::Task<void> ExternalAudioManager::loadEkdic() {
  const TesmoErrorCode code = co_await engine_.loadUserDic(ekdicKey(), ekdicPath_, UserDictionaryTypeEnum::phrase);
  if (code != TesmoErrorCode::ok) {
    log_.error("ExternalAudioSettings loadDic failed.\n    path: " + ekdicPath_.string() +
               "\n    error: " + codeText(code));
    co_return;
  }
  log_.info("ExternalAudioSettings loadDic success.");
}

QCoro::Task<void> ExternalAudioManager::unloadEkdic() {
  const TesmoErrorCode code = co_await engine_.unloadUserDic(ekdicKey(), UserDictionaryTypeEnum::phrase);
  if (code != TesmoErrorCode::ok) {
    log_.error("ExternalAudioSettings unloadDic failed.\n    path: " + ekdicPath_.string() +
               "\n    error: " + codeText(code));
    co_return;
  }
  log_.info("ExternalAudioSettings unloadDic success.");
}

fs::path ExternalAudioManager::resolvedPath(const ExternalAudioItem& item) const {
  fs::path path = PathToJsonConverter::fromJson(item.path());
  if (path.is_relative() && settingsPath_) path = (settingsPath_->parent_path() / path).lexically_normal();
  return path;
}

QCoro::Task<void> ExternalAudioManager::bulkPathSet(std::optional<ExternalAudioSettings> settings) {
  if (!settings) {
    log_.warning("ExternalAudioSettings bulkPathSet skipped. settings is null.");
    co_return;
  }
  for (const auto& item : settings->externalAudioItems()) {
    if (!item.enable()) continue;
    const auto failed = [&](const std::string& error) {
      log_.error("ExternalAudioSettings bulkPathSet failed.\n    key: " + item.key() + "\n    path: " + item.path() +
                 "\n    error: " + error);
    };
    if (const auto refusal = ExternalAudioEntry::keyRefusal(item.key())) {
      log_.error(keyRefusedText("bulkPathSet", item.key(), *refusal));
      continue;
    }
    fs::path path;
    try {
      path = resolvedPath(item);
    } catch (const ArgumentError& error) {
      failed(error.what());
      continue;
    }
    const TesmoErrorCode code = co_await engine_.pathSetAdd(item.key(), path);
    if (code != TesmoErrorCode::ok) {
      failed(codeText(code));
      continue;
    }
    log_.info("ExternalAudioSettings bulkPathSet success.");
  }
}

void ExternalAudioManager::writeAsExportFormat(const fs::path& settingsFile) {
  const auto items = settings_ ? settings_->externalAudioItems() : std::vector<ExternalAudioItem>{};
  const fs::path resources = settingsFile.parent_path() / "resources";
  fs::create_directories(resources);

  std::vector<ExternalAudioItem> copied;
  for (const auto& item : items) {
    if (!settingsPath_ && fs::path(PathToJsonConverter::fromJson(item.path())).is_relative()) {
      log_.error("ExternalAudioManager writeAsExportFormat failed. baseDir is null.");
      continue;
    }
    const fs::path source = resolvedPath(item);
    const fs::path name = source.filename();
    fs::path chosen = name;
    for (int n = 2; fs::exists(resources / chosen); ++n) {
      chosen = name.stem().string() + "(" + std::to_string(n) + ")" + name.extension().string();
    }
    if (fs::exists(source)) fs::copy_file(source, resources / chosen);
    copied.push_back(item.withPath(PathToJsonConverter::toJson((fs::path("resources") / chosen).string())));
  }

  const std::string json = ExternalAudioSettings(ExternalAudioSettings::kVersion, copied).toJson().dump();
  if (const Outcome written = AtomicFile::write(settingsFile, json); written.failed()) {
    throw AppError("ExternalAudioSettings file write failed.\n    path: " + settingsFile.string() +
                   "\n    error: " + written.error());
  }
}

}  // namespace tavrin
