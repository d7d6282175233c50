// make_voice: makes an installed stand-in voice folder <out>/Voice/<key>/ holding the voice file
// <key>.vaxovdic, the enciphered info file (info.bin or infox.bin, with the voice file's digest) and
// generated illustration pictures.
//
//   make_voice --out DIR --key KEY --name NAME [options]
//
//   --out DIR            dictionary folder (the application-support folder); the voice goes to DIR/Voice/KEY
//   --key KEY            voice key: the folder and file name, a plain name
//   --name NAME          display name (also the name of the voice's standard character)
//   --dialect D          standard | kansai (default standard): the language dictionary the voice needs
//   --info-type T        info | infox (default info): writes info.bin or infox.bin
//   --gender G           female | male (default female)
//   --color AARRGGBB     card and illustration background colour (default ffffffff)
//   --style STYLE        one style, repeatable, in order:
//                        NAME:DISPLAY[:AARRGGBB[:PITCH_SEMITONES[:RATE[:VOLUME[:BRIGHTNESS]]]]]
//                        unspecified sound values: the first style is the plain voice, later ones
//                        alternate higher/brighter and lower/softer so that each is heard
//   --feature-name TEXT  product identity; voices sharing one are duplicates (default standin-KEY)
//   --sample-rate HZ     rate of the voice's audio (default 22050)
//   --base-pitch HZ      F0 of a low mora (default 220)
//   --pitch-range ST     accent range in semitones (default 4)
//   --rate R             moras per second at speed 1 (default 7.5)
//   --variant NAME       espeak-ng voice variant (default f2)
//   --illust KIND        package (images.dat, default) | folder (images/) | none
//   --key-file PATH      file holding the info-file password; without it the environment variable
//                        TAVRIN_VOICE_INFO_KEY, else the repository's config/voice_info_key
//
// Prints the folder made; exits 1 with a message on failure and 2 with the usage on bad arguments.
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "voice/file_info_key_source.h"
#include "voice/installed_info_key_source.h"
#include "voice_folder_maker.h"

namespace {

using namespace tavrin;

const char* kUsage =
    "usage: make_voice --out DIR --key KEY --name NAME [--dialect standard|kansai] [--info-type info|infox]\n"
    "                  [--gender female|male] [--color AARRGGBB]\n"
    "                  [--style NAME:DISPLAY[:AARRGGBB[:PITCH_SEMITONES[:RATE[:VOLUME[:BRIGHTNESS]]]]]]...\n"
    "                  [--feature-name TEXT] [--sample-rate HZ] [--base-pitch HZ] [--pitch-range ST] [--rate R]\n"
    "                  [--variant NAME] [--illust package|folder|none] [--key-file PATH]\n";

// --key-file, else the environment variable, else the repository's setting.
class ToolKeySource : public InfoKeySource {
 public:
  explicit ToolKeySource(std::optional<std::string> keyFile) : keyFile_(std::move(keyFile)) {}
  std::optional<std::string> password() const override {
    if (keyFile_) return FileInfoKeySource(*keyFile_).password();
    if (const char* value = std::getenv(InstalledInfoKeySource::environmentVariable)) {
      if (auto key = FileInfoKeySource::trimmed(value)) return key;
    }
    return FileInfoKeySource(TAVRIN_REPOSITORY_VOICE_INFO_KEY_FILE).password();
  }

 private:
  std::optional<std::string> keyFile_;
};

struct BadArguments {
  std::string message;
};

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

double number(const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw BadArguments{what + " is not a number: " + text};
}

VoiceStylePlan style(const std::string& text, std::size_t index) {
  const auto parts = split(text, ':');
  if (parts.size() < 2 || parts.size() > 7 || parts[0].empty()) throw BadArguments{"bad --style: " + text};
  // Defaults: the first style is the voice as it is; the others alternate higher and brighter, lower
  // and softer, a little further each pair, so that every style is heard.
  VoiceStylePlan voice;
  voice.name = parts[0];
  voice.displayName = parts[1];
  if (index > 0) {
    const double step = static_cast<double>((index + 1) / 2);
    const bool up = index % 2 == 1;
    voice.pitchSemitones = up ? 2.0 * step : -2.0 * step;
    voice.rateFactor = up ? 1.0 + 0.05 * step : 1.0 - 0.05 * step;
    voice.brightness = up ? 0.4 : -0.4;
  }
  if (parts.size() > 2 && !parts[2].empty()) voice.color = parts[2];
  if (parts.size() > 3) voice.pitchSemitones = number(parts[3], "style pitch");
  if (parts.size() > 4) voice.rateFactor = number(parts[4], "style rate");
  if (parts.size() > 5) voice.volumeFactor = number(parts[5], "style volume");
  if (parts.size() > 6) voice.brightness = number(parts[6], "style brightness");
  return voice;
}

template <class E>
E choice(const std::string& text, const std::map<std::string, E>& choices, const std::string& option) {
  const auto it = choices.find(text);
  if (it == choices.end()) throw BadArguments{"bad " + option + ": " + text};
  return it->second;
}

struct Arguments {
  std::string out;
  VoiceFolderPlan voice;
  std::optional<std::string> keyFile;
};

Arguments parse(int argc, char** argv) {
  Arguments arguments;
  VoiceFolderPlan& voice = arguments.voice;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") throw BadArguments{""};
    if (i + 1 >= argc) throw BadArguments{option + " needs a value"};
    const std::string value = argv[++i];
    if (option == "--out") {
      arguments.out = value;
    } else if (option == "--key") {
      voice.key = value;
    } else if (option == "--name") {
      voice.displayName = value;
    } else if (option == "--dialect") {
      voice.dialect = choice<Dialect>(value, {{"standard", Dialect::standard}, {"kansai", Dialect::kansai}}, option);
    } else if (option == "--info-type") {
      voice.infoType = choice<InfoType>(value, {{"info", InfoType::info}, {"infox", InfoType::infox}}, option);
    } else if (option == "--gender") {
      voice.gender = choice<Gender>(value, {{"female", Gender::female}, {"male", Gender::male}}, option);
    } else if (option == "--color") {
      voice.color = value;
    } else if (option == "--style") {
      voice.styles.push_back(style(value, voice.styles.size()));
    } else if (option == "--feature-name") {
      voice.featureName = value;
    } else if (option == "--sample-rate") {
      const double rate = number(value, option);
      if (rate != static_cast<int>(rate)) throw BadArguments{"--sample-rate must be a whole number: " + value};
      voice.sampleRate = static_cast<int>(rate);
    } else if (option == "--base-pitch") {
      voice.basePitchHz = number(value, option);
    } else if (option == "--pitch-range") {
      voice.pitchRangeSemitones = number(value, option);
    } else if (option == "--rate") {
      voice.moraRatePerSecond = number(value, option);
    } else if (option == "--variant") {
      voice.voiceVariant = value;
    } else if (option == "--illust") {
      voice.illust = choice<IllustStorage>(
          value,
          {{"package", IllustStorage::package}, {"folder", IllustStorage::folder}, {"none", IllustStorage::none}},
          option);
    } else if (option == "--key-file") {
      arguments.keyFile = value;
    } else {
      throw BadArguments{"unknown option " + option};
    }
  }
  if (arguments.out.empty() || voice.key.empty() || voice.displayName.empty()) {
    throw BadArguments{"--out, --key and --name are required"};
  }
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  try {
    arguments = parse(argc, argv);
  } catch (const BadArguments& bad) {
    if (!bad.message.empty()) std::cerr << "make_voice: " << bad.message << "\n";
    std::cerr << kUsage;
    return bad.message.empty() ? 0 : 2;
  }
  const ToolKeySource keySource(arguments.keyFile);
  std::string error;
  const auto folder = VoiceFolderMaker::make(arguments.out, arguments.voice, keySource, &error);
  if (!folder) {
    std::cerr << "make_voice: " << error << "\n";
    return 1;
  }
  std::cout << folder->string() << "\n";
  return 0;
}
