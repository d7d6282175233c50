#include "app_model/app_model_dictionary.h"

#include <QString>

#include "app_model/internal/dictionary_folder_copy.h"
#include "core/app_error.h"
#include "core/app_type.h"
#include "core/environment.h"
#include "core/paths/app_various_path.h"
#include "voice/voice_folder.h"

namespace tavrin {

namespace fs = std::filesystem;
using app_model_internal::FolderCopyOutcome;

namespace {

std::string listText(const std::vector<std::string>& items) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
  return text + "]";
}

std::vector<std::string> folderEntries(const fs::path& folder, LogSink& log, const char* missing) {
  std::vector<std::string> entries;
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    log.warning(missing);
    return entries;
  }
  for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path().string());
  return entries;
}

QString qs(const fs::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

AppModelDictionary::AppModelDictionary(Services services)
    : services_(services),
      writer_(services.engine.userDictionaryEngine()),
      userDictionaries_(services.engine.userDictionaryEngine(), writer_, services.log, services.project,
                        AppVariousPath::binWdicPath(), AppVariousPath::tuningAssetsDir()),
      resolver_(services.project),
      langs_(services.log, services.engine),
      voices_(services.log, services.engine, services.infoKeys, services.loadedDicNames,
              VoiceScanLimitFunc::forAppType(Environment::appType())) {}

std::vector<std::string> AppModelDictionary::getVoiceDictionariesPathList() {
  auto& log = services_.log;
  log.info("Dictionary Directory :\n Voice : " + AppVariousPath::voiceDir().string());
  auto entries = folderEntries(AppVariousPath::voiceDir(), log, "Voice folder is not exist.");
  log.info("TAVRIN2 Editor Dictionary loading...\n Voice: " + listText(entries));
  return entries;
}

std::vector<std::string> AppModelDictionary::getLangDictionariesPathList() {
  auto& log = services_.log;
  log.info("Dictionary Directory :\n    Lang : " + AppVariousPath::langDir().string());
  auto entries = folderEntries(AppVariousPath::langDir(), log, "Lang folder is not exist.");
  log.info("TAVRIN2 Editor Dictionary loading...\n Lang: " + listText(entries));
  return entries;
}

QCoro::Task<std::vector<VoiceAsset>> AppModelDictionary::genVoiceAssets(std::vector<std::string> folders) {
  co_return voices_.genVoiceAssets(folders);
}

QCoro::Task<std::vector<LangAsset>> AppModelDictionary::genLangAssets(std::vector<std::string> folders) {
  co_return langs_.genLangAssets(folders);
}

QCoro::Task<void> AppModelDictionary::loadLangDictionaries(std::vector<LangAsset> assets) {
  auto& log = services_.log;
  if (assets.empty()) {
    log.warning("Lang Asset List is empty.");
    co_return;
  }
  co_await langs_.loadDictionaries(std::move(assets));
  const auto all = langs_.langAssetManager().langAssetList();
  if (all.empty()) log.warning("Lang Asset is not exist.");
  std::vector<std::string> keys;
  for (const auto& asset : all) keys.push_back(asset.dicName());
  log.info("Dictionary is loaded. \n Lang: " + listText(keys));
}

QCoro::Task<void> AppModelDictionary::loadVoiceDictionaries(OnVoiceLoaded onLoaded, std::vector<VoiceAsset> assets) {
  auto& log = services_.log;
  if (assets.empty()) {
    log.warning("Voice Asset List is empty.");
    co_return;
  }
  co_await voices_.loadDictionaries(std::move(onLoaded), std::move(assets));
  const auto all = voices_.voiceAssetManager().voiceAssetList();
  if (all.empty()) log.warning("Voice Asset is not exist.");
  std::vector<std::string> keys;
  for (const auto& asset : all) keys.push_back(asset.dicName());
  log.info("Dictionary is loaded. \n Voice: " + listText(keys));
}

QCoro::Task<std::vector<std::pair<std::string, std::string>>> AppModelDictionary::getLoadedLangDicVersions() {
  co_return co_await langs_.getLoadedDicVersionMap();
}

bool AppModelDictionary::isWordDictionaryEnable() {
  if (Environment::appType() == AppType::masterDictionaryEditor) return false;
  return !Environment::tuningAssets().enabled();
}

bool AppModelDictionary::isMasterWordDictionaryEnable() { return Environment::masterWdic().enabled(); }

QCoro::Task<std::vector<std::string>> AppModelDictionary::loadUserDictionaries(UserDictionaryPaths paths) {
  std::vector<std::string> notices;
  // Tuning assets and the master-word dictionary are switched off in this build's configuration.
  if (Environment::tuningAssets().enabled()) co_await loadTuningAssets(paths.tuningAssets);
  if (isWordDictionaryEnable()) {
    const auto& texts = services_.texts;
    // Named, not temporaries inside co_await: GCC 12 mishandles those.
    std::function<QCoro::Task<UserDicOperationResult>(fs::path)> loadWord = [this](fs::path path) {
      return userDictionaries_.wordDictionaryManager().load(std::move(path));
    };
    std::function<QCoro::Task<UserDicOperationResult>(fs::path)> loadPhrase = [this](fs::path path) {
      return userDictionaries_.phraseDictionaryManager().load(std::move(path));
    };
    std::function<QCoro::Task<UserDicOperationResult>(fs::path)> loadSymbolPause = [this](fs::path path) {
      return userDictionaries_.symbolPauseDictionaryManager().load(std::move(path));
    };
    const QString word = texts.labelWordDictionary();
    const QString phrase = texts.labelPhraseDictionary();
    const QString symbolPause = texts.labelSymbolPauseDictionary();
    co_await loadUserDictionary(" Dictionary loading...\n Word : ", word, paths.wdic, AppVariousPath::wdicPath(),
                                notices, loadWord);
    co_await loadUserDictionary(" Dictionary loading...\n Phrase : ", phrase, paths.pdic, AppVariousPath::pdicPath(),
                                notices, loadPhrase);
    co_await loadUserDictionary(" Dictionary loading...\n SymbolPause : ", symbolPause, paths.sdic,
                                AppVariousPath::sdicPath(), notices, loadSymbolPause);
  }
  if (isMasterWordDictionaryEnable()) {
    std::function<QCoro::Task<UserDicOperationResult>(fs::path)> loadMasterWord =
        [this](fs::path path) -> QCoro::Task<UserDicOperationResult> {
      co_return userDictionaries_.masterWordDictionaryManager().load(path);
    };
    co_await loadUserDictionary(" Dictionary loading...\n Master Word : ", services_.texts.labelMasterWordDictionary(),
                                paths.masterWdic, AppVariousPath::masterWdicPath(), notices, loadMasterWord);
  }
  co_return notices;
}

QCoro::Task<void> AppModelDictionary::loadTuningAssets(std::optional<fs::path> path) {
  auto& assets = userDictionaries_.tuningAssetsManager();
  const auto fail = [this](const std::string& step, TesmoErrorCode code) {
    const auto text =
        "Error: tuningFile cannot open." + step + "\n    [" + std::string(TesmoErrorCodeFunc::name(code)) + "]";
    services_.log.error(text);
    throw AppError(text);
  };
  auto code = co_await assets.createNew(path);
  if (code == TesmoErrorCode::notExist && path) {
    services_.log.info(path->string() + " was not found. Create new TuningFile.");
    code = co_await assets.createNew();
    if (code != TesmoErrorCode::ok) fail("(create)", code);
    code = co_await assets.save(*path);
    if (code != TesmoErrorCode::ok) fail("(save)", code);
    code = co_await assets.createNew(path);
  }
  if (code != TesmoErrorCode::ok) fail("", code);
  services_.log.info("TuningFile is created.");
}

QCoro::Task<fs::path> AppModelDictionary::loadUserDictionary(
    const char* logName, const QString& kindName, std::optional<fs::path> given, fs::path defaultPath,
    std::vector<std::string>& notices, std::function<QCoro::Task<UserDicOperationResult>(fs::path)> load) {
  auto& log = services_.log;
  fs::path path = given && !given->empty() ? *given : defaultPath;
  log.info(std::string("TAVRIN2 Editor") + logName + path.string());
  std::error_code error;
  // As stored: a relative path is looked up from the process's current folder.
  if (given && !given->empty() && !fs::exists(*given, error)) {
    notices.push_back(
        services_.texts.messageUserDictionaryNotFound(kindName, qs(*given), qs(defaultPath)).toStdString());
    log.warning(given->string() + " was not found. Loading file path is changed " + defaultPath.string() + ".");
    path = defaultPath;
  }
  if (path.is_relative()) {
    try {
      log.info("Resolved dictionary path: " + resolver_.resolve(path).string());
    } catch (const std::exception& failure) {
      log.warning("Dictionary path cannot be resolved: " + path.string() + " (" + failure.what() + ")");
    }
  }
  userDicOperationResultToLogger(co_await load(path));
  co_return path;
}

void AppModelDictionary::userDicOperationResultToLogger(UserDicOperationResult result) {
  const std::string text = UserDicOperationResultStatusMethods::text(result);
  if (result == UserDicOperationResult::success || result == UserDicOperationResult::successCreated) {
    services_.log.info(text);
  } else {
    services_.log.error(text);
  }
}

QCoro::Task<void> AppModelDictionary::onSystemDictionaryDropped(std::vector<fs::path> paths) {
  for (const fs::path& path : paths) {
    services_.log.info("Dropped File : " + path.string());
    if (path.filename() == "Voices") {
      std::error_code error;
      std::vector<fs::path> entries;
      for (const auto& entry : fs::directory_iterator(path, error)) entries.push_back(entry.path());
      for (const fs::path& entry : entries) co_await installDropped(entry);
    } else {
      co_await installDropped(path);
    }
  }
}

QCoro::Task<void> AppModelDictionary::installDropped(fs::path path) {
  const std::string name = path.filename().string();
  const fs::path langFile = path / (name + LangDictionaryManager::dictionaryExtension);
  std::error_code error;
  if (fs::exists(langFile, error)) {
    co_await loadDroppedLang(path);
    co_return;
  }
  services_.log.warning(langFile.string() + " が存在していません");
  if (voices_.checkConfig(path.string())) co_await loadDroppedVoice(path);
}

bool AppModelDictionary::copyDirectory(const fs::path& source, const fs::path& destination) {
  std::string error;
  switch (app_model_internal::copyFolderReplacing(source, destination, error)) {
    case FolderCopyOutcome::copied:
      return true;
    case FolderCopyOutcome::sourceMissing:
      services_.log.error("コピー元のディレクトリが存在しません。path: " + source.string());
      return false;
    case FolderCopyOutcome::overlapping:
      services_.log.error("Dropped folder overlaps the installed one: " + source.string());
      services_.alerts.showErrorAlertDialog(
          services_.texts.messageDictionaryFolderNotInstallable(qs(source)).toStdString());
      return false;
    case FolderCopyOutcome::failed:
      services_.log.error("Failed to copy " + source.string() + " to " + destination.string() + ": " + error);
      return false;
  }
  return false;
}

QCoro::Task<void> AppModelDictionary::loadDroppedLang(fs::path path) {
  const std::string name = path.filename().string();
  services_.log.info(name + " is loading : " + AppVariousPath::langDir().string());
  const fs::path destination = AppVariousPath::langDir() / name;
  // The copy is made before the installed dictionary is unloaded: a refused or failed copy leaves
  // it installed and loaded.
  if (!copyDirectory(path, destination)) co_return;
  if (langs_.langAssetManager().contains(name)) co_await langs_.unloadDictionary(name);
  const auto assets = langs_.genLangAssets({destination.string()});
  if (assets.empty()) {
    services_.log.debug(name + " の読み込みに失敗しました。");
    co_return;
  }
  std::vector<LangAsset> first{assets.front()};
  co_await langs_.loadDictionaries(std::move(first));
}

QCoro::Task<void> AppModelDictionary::loadDroppedVoice(fs::path path) {
  const std::string name = path.filename().string();
  services_.log.info(name + " is loading : " + AppVariousPath::voiceDir().string());
  const fs::path destination = AppVariousPath::voiceDir() / name;
  const auto& installed = voices_.voiceAssetManager();
  if (installed.contains(name)) {
    std::error_code error;
    const fs::path installedFolder = fs::path(installed.at(name).dicPath()).parent_path();
    // Another folder already provides this key: found before anything is copied or unloaded.
    if (!fs::equivalent(installedFolder, destination, error)) {
      services_.log.debug("voice asset が重複しています。");
      services_.alerts.showErrorAlertDialog(
          services_.texts.messageVoiceAlreadyInstalled(QString::fromStdString(name)).toStdString());
      co_return;
    }
  }
  if (!copyDirectory(path, destination)) co_return;
  if (installed.contains(name)) co_await voices_.unloadDictionary(name);
  const auto assets = voices_.genVoiceAssets({destination.string()});
  if (assets.empty()) {
    services_.log.debug(name + " の読み込みに失敗しました。");
    co_return;
  }
  LoadedDicNameListNotifier& loaded = services_.loadedDicNames;
  std::vector<VoiceAsset> first{assets.front()};
  std::function<void(const VoiceAsset&)> onLoaded = [&loaded](const VoiceAsset& asset) {
    loaded.addDicName(asset.dicName());
  };
  co_await voices_.loadDictionaries(std::move(onLoaded), std::move(first));
}

}  // namespace tavrin
