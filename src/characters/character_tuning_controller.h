#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_list_controller.h"
#include "characters/character_tuning_services.h"
#include "core/debouncer.h"
#include "core/tuning/tuning_slider_setting.h"
#include "platform/clock.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

// One slider of the panel: its table row, and how it reads and changes the character.
struct CharacterTuningRow {
  // The table key ("volume" ... "sentencePause"), or the style's id.
  std::string id;
  TuningSliderSetting setting;
  std::function<double(const Character&)> read;
  std::function<void(double)> write;
};

// The tuning panel of one character: its sliders, which change the character's cell at once (playback
// uses it); restoring, resetting and saving its tuning; and what the fusion and illustration buttons
// show. A style change reaches the illustration only once the sliders have been still for 500 ms. Made
// for the selected character and dropped when the selection changes; the services outlive it. UI
// thread only.
class CharacterTuningController {
 public:
  struct Services {
    CharacterListController& list;
    CharacterTuningServices& tuning;
    const VoiceAssetManager& voices;
    Clock& clock;
  };

  CharacterTuningController(Services services, std::string key);
  CharacterTuningController(const CharacterTuningController&) = delete;
  CharacterTuningController& operator=(const CharacterTuningController&) = delete;

  const std::string& key() const { return key_; }
  CharacterNotifier& character() { return *character_; }
  const Character& value() const { return character_->value(); }

  // The seven fixed rows in table order, then one per style of the character in its order.
  std::vector<CharacterTuningRow> sliderRows();
  // What the rows depend on beyond the fixed ones: the styles' ids and display names. The sliders are
  // made again when it changes (a fusion changes the styles).
  static std::vector<std::string> styleShape(const Character& character);

  // "戻す": the saved tuning again. "初期化": the default tuning. Both show the new style at once.
  void restore();
  void initialize();
  // "保存": the current tuning becomes the saved one and is written to the character settings file.
  void save();

  // The fusion button takes input when the character's voice allows prosody injection.
  bool isFusionEnabled() const;
  // The fused voice the fusion button names, when the character has one.
  std::optional<VoiceAsset> fusedVoice() const;
  // The illustration button takes input when the voice allows another illustration; otherwise its
  // tooltip says so.
  bool isIllustChangeEnabled() const;
  std::string illustChangeTooltip() const;

  // The close button: back to the list with the summary.
  void close();

 private:
  VoiceAsset voice() const;
  void showStyle();

  Services services_;
  std::string key_;
  std::shared_ptr<CharacterNotifier> character_;
  Debouncer styleDebouncer_;
};

}  // namespace tavrin
