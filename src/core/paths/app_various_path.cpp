#include "core/paths/app_various_path.h"

#include <memory>
#include <string>

#include "core/app_error.h"
#include "core/environment.h"
#include "platform/registry.h"

namespace tavrin {

namespace {

namespace fs = std::filesystem;

// The base values, registered once by init.
struct AppVariousPathValues {
  fs::path defaultAppSettingsDir;
  fs::path documentsDir;
  fs::path defaultAppDocumentsDir;
  fs::path defaultDictionaryDir;
  fs::path defaultAppDynamicLibrary;
  fs::path defaultAudioDynamicLibrary;
  fs::path defaultResamplerDynamicLibrary;
};

const AppVariousPathValues& values(const char* field) {
  auto found = Registry::find<const AppVariousPathValues>();
  if (!found) throw StateError(std::string("Field '") + field + "' has not been initialized.");
  return *found;
}

void setUnixDefaultPath(const PathService& paths) {
  const auto support = paths.applicationSupportDirectory();
  const auto documents = paths.documentsDirectory();
  if (!support || !documents) throw AppError("Path not exist.");
  if (support->empty() || documents->empty()) throw AppError("Path not exist.");
  if (Registry::contains<const AppVariousPathValues>()) {
    throw StateError("Field '_defaultAppSettingsDir' has already been initialized.");
  }
  const fs::path supportDir(*support);
  const fs::path documentsDir(*documents);
  auto result = std::make_shared<AppVariousPathValues>();
  result->defaultAppSettingsDir = supportDir / "Preferences";
  result->documentsDir = documentsDir;
  result->defaultAppDynamicLibrary = supportDir / "Lib" / "Morvek" / "libmorvek_engine.so";
  result->defaultAppDocumentsDir = documentsDir / Environment::appDirs();
  result->defaultDictionaryDir = supportDir;
  result->defaultAudioDynamicLibrary = supportDir / "Lib" / "Audio" / ".libs" / "libportaudio.so";
  result->defaultResamplerDynamicLibrary = supportDir / "Lib" / "Resampler" / "libresampler.so";
  Registry::put<const AppVariousPathValues>(std::move(result));
}

fs::path userDicFile(const char* folder, const EnvironmentUserDicConfig& config) {
  const std::string& name = config.storedDefaultFileName();
  if (name.empty()) throw UnsupportedError("非サポートのユーザー辞書です。");
  return AppVariousPath::defaultAppDocumentsDir() / "UserDic" / folder / name;
}

}  // namespace

OperatingSystem AppVariousPath::currentOperatingSystem() {
#if defined(__linux__)
  return OperatingSystem::gnuLinux;
#else
  return OperatingSystem::other;
#endif
}

void AppVariousPath::init(const PathService& paths) { init(paths, currentOperatingSystem()); }

void AppVariousPath::init(const PathService& paths, OperatingSystem system) {
  if (system != OperatingSystem::gnuLinux) throw UnsupportedError("This OS is Not Supported");
  setUnixDefaultPath(paths);
}

fs::path AppVariousPath::defaultAppSettingsDir() { return values("_defaultAppSettingsDir").defaultAppSettingsDir; }
fs::path AppVariousPath::documentsDir() { return values("_documentsDir").documentsDir; }
fs::path AppVariousPath::defaultAppDocumentsDir() { return values("_defaultAppDocumentsDir").defaultAppDocumentsDir; }
fs::path AppVariousPath::defaultDictionaryDir() { return values("_defaultDictionaryDir").defaultDictionaryDir; }
fs::path AppVariousPath::defaultAppDynamicLibrary() {
  return values("_defaultAppDynamicLibrary").defaultAppDynamicLibrary;
}
fs::path AppVariousPath::defaultAudioDynamicLibrary() {
  return values("_defaultAudioDynamicLibrary").defaultAudioDynamicLibrary;
}
fs::path AppVariousPath::defaultResamplerDynamicLibrary() {
  return values("_defaultResamplerDynamicLibrary").defaultResamplerDynamicLibrary;
}

fs::path AppVariousPath::appSettingsJson() { return defaultAppSettingsDir() / "app_settings.json"; }
fs::path AppVariousPath::illustPackagesDir() { return defaultAppSettingsDir() / "IllustPackages"; }
fs::path AppVariousPath::textBlockTemporaryDir() { return defaultAppSettingsDir() / "TextBlockTemp"; }
fs::path AppVariousPath::defaultExternalAudioSettingsJson() {
  return defaultAppSettingsDir() / "external_audio" / "external_audio.json";
}
fs::path AppVariousPath::externalAudioEkdic() {
  return defaultAppSettingsDir() / "external_audio" / "bin" / "external_audio.ekdic";
}
fs::path AppVariousPath::tmpUserDicPath() { return defaultAppSettingsDir() / "UserDic"; }
fs::path AppVariousPath::binWdicPath() { return tmpUserDicPath() / "WordDictionaries" / "bin"; }
fs::path AppVariousPath::tuningAssetsDir() { return tmpUserDicPath() / "TuningAssets"; }
fs::path AppVariousPath::tuningAssetsMetaDataPath() { return tuningAssetsDir() / "TuningAssets.metadata"; }
fs::path AppVariousPath::tuningAssetsMorvekDirPath() {
  return tmpUserDicPath() / "TuningAssets" / "TuningAssets" / "Morvek";
}
fs::path AppVariousPath::tuningAssetsMorvekSdicPath() { return tuningAssetsMorvekDirPath() / "ekdic" / "symbol.ekdic"; }
fs::path AppVariousPath::tuningAssetsMorvekPdicPath() { return tuningAssetsMorvekDirPath() / "ekdic" / "phrase.ekdic"; }
fs::path AppVariousPath::tuningAssetsMorvekWdicPath() {
  return tuningAssetsMorvekDirPath() / "wdic_utf8" / "word.wdic";
}

fs::path AppVariousPath::wdicPath() { return userDicFile("WordDictionaries", Environment::wdic()); }
fs::path AppVariousPath::pdicPath() { return userDicFile("PhraseDictionaries", Environment::pdic()); }
fs::path AppVariousPath::sdicPath() { return userDicFile("SymbolDictionaries", Environment::sdic()); }
fs::path AppVariousPath::masterWdicPath() { return userDicFile("MasterWordDictionaries", Environment::masterWdic()); }
fs::path AppVariousPath::tuningAssetsPath() { return userDicFile("TuningFiles", Environment::tuningAssets()); }

fs::path AppVariousPath::langDir() { return defaultDictionaryDir() / "Lang"; }
fs::path AppVariousPath::voiceDir() { return defaultDictionaryDir() / "Voice"; }

}  // namespace tavrin
