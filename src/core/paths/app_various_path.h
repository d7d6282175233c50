#pragma once

#include <filesystem>

#include "core/paths/path_service.h"

namespace tavrin {

enum class OperatingSystem { gnuLinux, other };

// Where every fixed folder, file and native library of the editor is. `init` sets the base
// folders once per process from the path service; the other accessors join fixed names to them
// on each read and neither create nor check anything. Reading before `init` fails with a
// StateError. The base values live in the registry, so Registry::reset() forgets them (tests).
// UI thread only.
class AppVariousPath {
 public:
  // Fails with an AppError "This OS is Not Supported" off Linux, "Path not exist." when a
  // standard folder is unknown or empty (nothing is set then), and a StateError when called a
  // second time.
  static void init(const PathService& paths);
  static void init(const PathService& paths, OperatingSystem system);

  static OperatingSystem currentOperatingSystem();

  // Base values.
  static std::filesystem::path defaultAppSettingsDir();  // application support/Preferences
  static std::filesystem::path documentsDir();
  static std::filesystem::path defaultAppDocumentsDir();  // documents/Vaxo/TAVRIN Editor/2.0
  static std::filesystem::path defaultDictionaryDir();    // application support
  static std::filesystem::path defaultAppDynamicLibrary();
  static std::filesystem::path defaultAudioDynamicLibrary();
  static std::filesystem::path defaultResamplerDynamicLibrary();

  // Below the settings folder.
  static std::filesystem::path appSettingsJson();
  static std::filesystem::path illustPackagesDir();
  static std::filesystem::path textBlockTemporaryDir();
  static std::filesystem::path defaultExternalAudioSettingsJson();
  static std::filesystem::path externalAudioEkdic();
  static std::filesystem::path tmpUserDicPath();
  static std::filesystem::path binWdicPath();
  static std::filesystem::path tuningAssetsDir();
  static std::filesystem::path tuningAssetsMetaDataPath();
  static std::filesystem::path tuningAssetsMorvekDirPath();
  static std::filesystem::path tuningAssetsMorvekSdicPath();
  static std::filesystem::path tuningAssetsMorvekPdicPath();
  static std::filesystem::path tuningAssetsMorvekWdicPath();

  // User dictionaries in the application's documents folder. Fail with an UnsupportedError
  // "非サポートのユーザー辞書です。" when the build switches the kind off.
  static std::filesystem::path wdicPath();
  static std::filesystem::path pdicPath();
  static std::filesystem::path sdicPath();
  static std::filesystem::path masterWdicPath();
  static std::filesystem::path tuningAssetsPath();

  // Below the dictionary base.
  static std::filesystem::path langDir();
  static std::filesystem::path voiceDir();
};

}  // namespace tavrin
