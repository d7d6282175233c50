#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoro/QCoroTask>

#include "core/log/log_sink.h"
#include "engine/operator/system_dictionary_operator.h"
#include "voice/lang_asset_manager.h"

namespace tavrin {

// Turns language folders into language assets kept in its LangAssetManager, loads and unloads them
// in the engine and reports the engine's version of each. UI thread only.
class LangDictionaryManager {
 public:
  static constexpr const char* dictionaryExtension = ".vaxoldic";

  LangDictionaryManager(LogSink& log, SystemDictionaryOperator& engine);

  LangAssetManager& langAssetManager() { return *assets_; }
  const LangAssetManager& langAssetManager() const { return *assets_; }
  // For the composition root, which registers it where other parts look assets up.
  std::shared_ptr<LangAssetManager> sharedLangAssetManager() const { return assets_; }

  // A folder F of key K needs F/K.vaxoldic; a key already registered is skipped.
  std::vector<LangAsset> genLangAssets(const std::vector<std::string>& folders);

  // One after another; a refused dictionary stays registered and is only logged.
  QCoro::Task<void> loadDictionaries(std::vector<LangAsset> assets);

  // Every registered key, in registry order, with the engine's version text (empty when it has none).
  QCoro::Task<std::vector<std::pair<std::string, std::string>>> getLoadedDicVersionMap();

  QCoro::Task<std::optional<LangAsset>> unloadDictionary(std::string key);

 private:
  LogSink& log_;
  SystemDictionaryOperator& engine_;
  std::shared_ptr<LangAssetManager> assets_;
};

}  // namespace tavrin
