#include "voice/voice_dictionary_manager.h"

#include "voice/voice_folder.h"

namespace tavrin {

VoiceDictionaryManager::VoiceDictionaryManager(LogSink& log, SystemDictionaryOperator& engine,
                                               const InfoKeySource& keySource,
                                               LoadedDicNameListNotifier& loadedDicNames, VoiceScanLimit limit)
    : log_(log),
      engine_(engine),
      keySource_(keySource),
      loadedDicNames_(loadedDicNames),
      limit_(limit),
      assets_(std::make_shared<VoiceAssetManager>()) {}

std::vector<VoiceAsset> VoiceDictionaryManager::genVoiceAssets(const std::vector<std::string>& folders) {
  std::vector<VoiceAsset> found;
  for (auto& asset : VoiceFolder::toAssets(folders, log_, keySource_)) {
    if (asset) found.push_back(std::move(*asset));
  }

  std::vector<VoiceAsset> kept;
  for (const VoiceAsset& asset : found) {
    const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const VoiceAsset& earlier) {
      return earlier.info().featureName() == asset.info().featureName();
    });
    if (duplicate) {
      log_.info("FeatureName duplication:\n    FeatureName: " + asset.info().featureName() +
                "\n    Path: " + asset.dicPath());
    } else {
      kept.push_back(asset);
    }
  }
  if (limit_ == VoiceScanLimit::firstVoiceOnly && kept.size() > 1) kept.erase(kept.begin() + 1, kept.end());

  // A key already registered (the same folder name scanned twice) must not keep the voices after it
  // from being installed: that one voice is skipped.
  std::vector<VoiceAsset> registered;
  std::string scheduled;
  for (const VoiceAsset& asset : kept) {
    if (assets_->contains(asset.dicName())) {
      log_.error(std::string(VoiceAssetManager::duplicateMessage) + "\n    dicName: " + asset.dicName() +
                 "\n    Path: " + asset.dicPath());
      continue;
    }
    assets_->add(asset);
    if (!registered.empty()) scheduled += ", ";
    scheduled += asset.dicPath();
    registered.push_back(asset);
  }
  log_.info("Loading of these dictionaries was scheduled: \n" + scheduled);
  return registered;
}

QCoro::Task<void> VoiceDictionaryManager::loadDictionaries(std::function<void(const VoiceAsset&)> onLoaded,
                                                           std::vector<VoiceAsset> assets) {
  for (const VoiceAsset& asset : assets) {
    const TesmoErrorCode code =
        co_await engine_.loadSystemDic(asset.dicName(), asset.dicPath(), SystemDictionaryTypeEnum::voice);
    if (code == TesmoErrorCode::ok) {
      log_.info("Loaded " + asset.dicName());
      if (onLoaded) onLoaded(asset);
    } else {
      log_.error("Failed to load " + asset.dicName() + TesmoErrorCodeFunc::qualifiedName(code));
    }
  }
}

QCoro::Task<std::optional<VoiceAsset>> VoiceDictionaryManager::unloadDictionary(std::string key) {
  const TesmoErrorCode code = co_await engine_.unloadSystemDic(key, SystemDictionaryTypeEnum::voice);
  if (code != TesmoErrorCode::ok) {
    log_.error("Unloading of " + key + " failed.");
    co_return std::nullopt;
  }
  std::optional<VoiceAsset> removed;
  if (assets_->contains(key)) removed = assets_->at(key);
  assets_->remove(key);
  loadedDicNames_.removeDicName(key);
  co_return removed;
}

bool VoiceDictionaryManager::checkConfig(const std::string& folder) { return VoiceFolder::checkConfig(folder, log_); }

}  // namespace tavrin
