#include "voice/character/fusion_func.h"

namespace tavrin {

std::vector<VoiceAsset> FusionFunc::additional(const Fusion& fusion, const VoiceAssetManager& voices) {
  std::vector<VoiceAsset> assets;
  for (const auto& key : fusion.additionalNameList()) {
    assets.push_back(voices.contains(key) ? voices.at(key) : VoiceAsset::fromDicName(key));
  }
  return assets;
}

}  // namespace tavrin
