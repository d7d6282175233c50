#pragma once

#include <string>
#include <vector>

#include "core/log/log_sink.h"
#include "platform/cell.h"
#include "voice/character/character.h"
#include "voice/character/character_map.h"
#include "voice/character/project_character_settings.h"
#include "voice/voice_asset_manager.h"

namespace tavrin {

// The observable cell of one character, by key; the character tuning panel edits the character
// through it. Every change goes through `setValue`, which also puts the character into the character
// map under the key, so the map follows every change even after the cell is gone. Remembers the tuning
// as last listed or saved. No setter checks ranges: the panel offers only values its sliders allow.
// The map must outlive the notifier. UI thread only.
class CharacterNotifier {
 public:
  // Starts from the map's character of `key` (its tuning counting as saved), or from a blank character
  // named `key` that is not put into the map.
  CharacterNotifier(std::string key, CharacterMap& characterMap);
  CharacterNotifier(const CharacterNotifier&) = delete;
  CharacterNotifier& operator=(const CharacterNotifier&) = delete;

  const std::string& key() const { return key_; }
  const Character& value() const { return cell_.get(); }
  // Watch through the cell (`watch(owner, ...)` or `listen(...)`).
  Cell<Character>& cell() { return cell_; }
  const VoiceTuning& savedParameters() const { return savedParameters_; }

  void setValue(Character character);

  void setVolume(double value);
  void setSpeed(double value);
  void setPitch(double value);
  void setEmph(double value);
  void setMiddlePause(int milliseconds);
  void setLongPause(int milliseconds);
  void setSentencePause(int milliseconds);
  // Sets the weight of the style at `index` of the tuning's styles; a RangeError outside the list.
  void setStyle(int index, double value);

  // Every style to 0, then the four factors to 1.0, then the pauses to 150, 370 and 800 ms, each a
  // change of its own. The saved tuning stays.
  void initParameters();
  // The tuning goes back to the saved tuning.
  void restoreParameters();
  // The current tuning becomes the saved tuning; the value is set again so watchers see the change.
  void saveParameters();
  bool isSavedParameter() const;

  // Sets the fusion and gives the character the full style set (all weights 0) of the first fused
  // voice, or of its own voice when `additionalNameList` is empty; then hands it to the project's
  // character settings controller, dropping the previous voice's styles from the file, and saves.
  void setFusion(std::vector<std::string> additionalNameList, std::string pitchBase, const VoiceAssetManager& voices,
                 ProjectCharacterSettings& project);
  // Sets the illustration package at `path` (the empty illustration when nothing can be loaded from
  // it), hands the character to the project's character settings controller and saves.
  void setIllust(const std::string& path, LogSink* log, ProjectCharacterSettings& project);

 private:
  void setTuning(VoiceTuning tuning);

  std::string key_;
  CharacterMap& characterMap_;
  Cell<Character> cell_;
  VoiceTuning savedParameters_;
};

}  // namespace tavrin
