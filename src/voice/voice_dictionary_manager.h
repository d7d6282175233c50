#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "core/app_type.h"
#include "core/log/log_sink.h"
#include "engine/operator/system_dictionary_operator.h"
#include "voice/info_key_source.h"
#include "voice/loaded_dic_name_list_notifier.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

// How many voices a scan may register: every valid one, or only the first (the builds of the tuning
// tools, which speak with one voice).
enum class VoiceScanLimit { allVoices, firstVoiceOnly };

namespace VoiceScanLimitFunc {
// firstVoiceOnly for the tuning tools; allVoices for every other build (this editor included).
inline VoiceScanLimit forAppType(AppType type) {
  return type == AppType::tuningTool || type == AppType::serverTuningTool ? VoiceScanLimit::firstVoiceOnly
                                                                          : VoiceScanLimit::allVoices;
}
}  // namespace VoiceScanLimitFunc

// Turns voice folders into voice assets, keeps them in its VoiceAssetManager and loads or unloads
// their dictionaries in the engine. UI thread only; everything it is given must outlive it.
class VoiceDictionaryManager {
 public:
  VoiceDictionaryManager(LogSink& log, SystemDictionaryOperator& engine, const InfoKeySource& keySource,
                         LoadedDicNameListNotifier& loadedDicNames, VoiceScanLimit limit = VoiceScanLimit::allVoices);

  VoiceAssetManager& voiceAssetManager() { return *assets_; }
  const VoiceAssetManager& voiceAssetManager() const { return *assets_; }
  // For the composition root, which registers it where other parts look assets up.
  std::shared_ptr<VoiceAssetManager> sharedVoiceAssetManager() const { return assets_; }

  // Builds the asset of every folder in order, keeps the first of each featureName, registers them and
  // returns those registered. A key the registry already holds is logged and that voice skipped.
  std::vector<VoiceAsset> genVoiceAssets(const std::vector<std::string>& folders);

  // Loads the dictionaries one after another (each at low priority) and calls `onLoaded` with each
  // asset the engine loaded. A refused dictionary stays registered and is only logged.
  QCoro::Task<void> loadDictionaries(std::function<void(const VoiceAsset&)> onLoaded, std::vector<VoiceAsset> assets);

  // Unloads the voice from the engine; on success removes it from the registry and from the loaded
  // list and returns the asset that was registered (nothing when none was).
  QCoro::Task<std::optional<VoiceAsset>> unloadDictionary(std::string key);

  bool checkConfig(const std::string& folder);

 private:
  LogSink& log_;
  SystemDictionaryOperator& engine_;
  const InfoKeySource& keySource_;
  LoadedDicNameListNotifier& loadedDicNames_;
  VoiceScanLimit limit_;
  std::shared_ptr<VoiceAssetManager> assets_;
};

}  // namespace tavrin
