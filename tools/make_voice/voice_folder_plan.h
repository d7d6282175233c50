#pragma once

#include <string>
#include <vector>

#include "voice/voice_dic_enums.h"

namespace tavrin {

// One style of a voice to make: its key, the name shown to the user, its AARRGGBB colour and how it
// changes the voice's sound.
struct VoiceStylePlan {
  std::string name;
  std::string displayName;
  std::string color = "ff808080";
  double pitchSemitones = 0.0;
  double rateFactor = 1.0;
  double volumeFactor = 1.0;
  double brightness = 0.0;

  bool operator==(const VoiceStylePlan&) const = default;
};

// How a voice's illustrations are stored: a package "images.dat" (zip, with the background colour),
// a folder "images", or none.
enum class IllustStorage { package, folder, none };

// Everything that the voice folder maker needs to make Voice/<key>/.
struct VoiceFolderPlan {
  std::string key;
  std::string displayName;
  Dialect dialect = Dialect::standard;
  InfoType infoType = InfoType::info;
  Gender gender = Gender::female;
  std::string color = "ffffffff";  // AARRGGBB: the voice's card colour and its illustration background
  std::string featureName;         // empty: "standin-" + key
  std::vector<VoiceStylePlan> styles;
  int sampleRate = 22050;
  double basePitchHz = 220.0;
  double pitchRangeSemitones = 4.0;
  double moraRatePerSecond = 7.5;
  std::string voiceVariant = "f2";
  IllustStorage illust = IllustStorage::package;

  bool operator==(const VoiceFolderPlan&) const = default;
};

}  // namespace tavrin
