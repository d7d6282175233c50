#include "voice/lang_dictionary_manager.h"

#include <filesystem>

#include "voice/voice_folder.h"

namespace tavrin {

LangDictionaryManager::LangDictionaryManager(LogSink& log, SystemDictionaryOperator& engine)
    : log_(log), engine_(engine), assets_(std::make_shared<LangAssetManager>()) {}

std::vector<LangAsset> LangDictionaryManager::genLangAssets(const std::vector<std::string>& folders) {
  std::vector<LangAsset> registered;
  for (const std::string& folder : folders) {
    const std::string key = VoiceFolder::keyOf(folder);
    const std::string path = (std::filesystem::path(folder) / (key + dictionaryExtension)).string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      log_.warning(path + " が存在していません");
      log_.error("Illegal configuration.\n    " + folder);
      continue;
    }
    const LangAsset asset(key, path);
    if (assets_->contains(key)) {
      log_.info("Lang dictionary duplication: " + folder);
      continue;
    }
    registered.push_back(asset);
    assets_->add(asset);
  }
  return registered;
}

QCoro::Task<void> LangDictionaryManager::loadDictionaries(std::vector<LangAsset> assets) {
  for (const LangAsset& asset : assets) {
    const TesmoErrorCode code =
        co_await engine_.loadSystemDic(asset.dicName(), asset.dicPath(), SystemDictionaryTypeEnum::lang);
    if (code == TesmoErrorCode::ok) {
      log_.info("Loaded " + asset.dicName());
    } else {
      log_.error("Failed to load " + asset.dicName() + TesmoErrorCodeFunc::qualifiedName(code));
    }
  }
}

QCoro::Task<std::vector<std::pair<std::string, std::string>>> LangDictionaryManager::getLoadedDicVersionMap() {
  std::vector<std::pair<std::string, std::string>> versions;
  for (const LangAsset& asset : assets_->langAssetList()) {
    const std::optional<std::string> version = co_await engine_.getLangDicVersion(asset.dicName());
    versions.emplace_back(asset.dicName(), version.value_or(""));
  }
  co_return versions;
}

QCoro::Task<std::optional<LangAsset>> LangDictionaryManager::unloadDictionary(std::string key) {
  const TesmoErrorCode code = co_await engine_.unloadSystemDic(key, SystemDictionaryTypeEnum::lang);
  if (code != TesmoErrorCode::ok) {
    log_.error("Unloading of " + key + " failed.");
    co_return std::nullopt;
  }
  std::optional<LangAsset> removed;
  try {
    removed = assets_->at(key);
  } catch (const std::out_of_range& e) {
    log_.error("LangAsset " + key + " not found. :" + e.what());
    co_return std::nullopt;
  }
  assets_->remove(key);
  co_return removed;
}

}  // namespace tavrin
