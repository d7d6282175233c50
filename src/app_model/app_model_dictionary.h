#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoro/QCoroTask>

#include "app_model/app_alerts.h"
#include "app_model/app_engine.h"
#include "core/l10n/app_localizations.h"
#include "core/log/log_sink.h"
#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/user_dic_operation_result.h"
#include "user_dictionary/user_dictionaries_manager.h"
#include "user_dictionary/user_dictionary_path_resolver.h"
#include "voice/info_key_source.h"
#include "voice/lang_dictionary_manager.h"
#include "voice/loaded_dic_name_list_notifier.h"
#include "voice/voice_dictionary_manager.h"

namespace tavrin {

// The user dictionary paths that start-up loads; none means the kind's default file.
struct UserDictionaryPaths {
  std::optional<std::filesystem::path> masterWdic;
  std::optional<std::filesystem::path> pdic;
  std::optional<std::filesystem::path> sdic;
  std::optional<std::filesystem::path> tuningAssets;
  std::optional<std::filesystem::path> wdic;

  bool operator==(const UserDictionaryPaths&) const = default;
};

// The dictionary part of the application model: finds the installed voice and language
// dictionaries and loads them into the engine, loads the user dictionaries (turning stored paths
// that no longer exist into notices), and installs dictionary folders the user drops on the
// window. Owns the dictionary managers. The standard paths must be set. UI thread only; what it is
// given must outlive it.
class AppModelDictionary {
 public:
  using OnVoiceLoaded = std::function<void(const VoiceAsset&)>;

  struct Services {
    AppEngine& engine;
    LogSink& log;
    const ProjectFilePathSource& project;
    const InfoKeySource& infoKeys;
    AppAlerts& alerts;
    const AppLocalizations& texts;
    LoadedDicNameListNotifier& loadedDicNames;
  };

  explicit AppModelDictionary(Services services);
  AppModelDictionary(const AppModelDictionary&) = delete;
  AppModelDictionary& operator=(const AppModelDictionary&) = delete;

  UserDictionariesManager& userDictionariesManager() { return userDictionaries_; }
  LangDictionaryManager& langDictionaryManager() { return langs_; }
  VoiceDictionaryManager& voiceDictionaryManager() { return voices_; }

  std::vector<std::string> getVoiceDictionariesPathList();
  std::vector<std::string> getLangDictionariesPathList();
  QCoro::Task<std::vector<VoiceAsset>> genVoiceAssets(std::vector<std::string> folders);
  QCoro::Task<std::vector<LangAsset>> genLangAssets(std::vector<std::string> folders);
  QCoro::Task<void> loadLangDictionaries(std::vector<LangAsset> assets);
  QCoro::Task<void> loadVoiceDictionaries(OnVoiceLoaded onLoaded, std::vector<VoiceAsset> assets);
  QCoro::Task<std::vector<std::pair<std::string, std::string>>> getLoadedLangDicVersions();
  // Returns one notice text per stored path that no longer exists (its default is loaded instead).
  QCoro::Task<std::vector<std::string>> loadUserDictionaries(UserDictionaryPaths paths);
  void userDicOperationResultToLogger(UserDicOperationResult result);

  static bool isWordDictionaryEnable();
  static bool isMasterWordDictionaryEnable();

  // Installs each dropped voice or language dictionary folder (or the entries of a "Voices"
  // folder), one after another.
  QCoro::Task<void> onSystemDictionaryDropped(std::vector<std::filesystem::path> paths);

 private:
  QCoro::Task<void> installDropped(std::filesystem::path path);
  QCoro::Task<void> loadDroppedLang(std::filesystem::path path);
  QCoro::Task<void> loadDroppedVoice(std::filesystem::path path);
  // Copies a dropped folder next to its destination; false (after logging and telling the user
  // where needed) when it cannot be installed.
  bool copyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination);
  // Loads the tuning-asset set (creating it at `path` when no file is there); fails with an AppError
  // that ends the start-up.
  QCoro::Task<void> loadTuningAssets(std::optional<std::filesystem::path> path);
  QCoro::Task<std::filesystem::path> loadUserDictionary(
      const char* logName, const QString& kindName, std::optional<std::filesystem::path> given,
      std::filesystem::path defaultPath, std::vector<std::string>& notices,
      std::function<QCoro::Task<UserDicOperationResult>(std::filesystem::path)> load);

  Services services_;
  DictionaryWriter writer_;
  UserDictionariesManager userDictionaries_;
  UserDictionaryPathResolver resolver_;
  LangDictionaryManager langs_;
  VoiceDictionaryManager voices_;
};

}  // namespace tavrin
