#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// The prosody the synthesiser speaks, read from an intermediate-language document. Parameter
// values are those in force at each mora (a tag's value lasts until the next tag of its kind,
// across phrases and sentences); an absent value means the talker configuration's value.

enum class DevoiceMode { voiced, devoiced, automatic };

// Kinds of pause elements; their lengths come from the talker configuration unless a silence tag
// stands on the pause.
enum class ProsodyPause { none, breathing, middle, long_, eos };

struct StyleValue {
  std::string name;
  double weight = 0.0;
  bool operator==(const StyleValue&) const = default;
};

struct ProsodyValues {
  std::optional<double> volume;
  std::optional<double> speed;
  std::optional<double> pitch;
  std::optional<double> emph;
  std::optional<std::vector<StyleValue>> styles;  // the weights a STYLE tag set, in its order
  bool operator==(const ProsodyValues&) const = default;
};

struct ProsodyMora {
  std::string kana;  // katakana
  DevoiceMode devoice = DevoiceMode::automatic;
  bool high = false;     // accent level from the phrase's accent positions
  int phraseIndex = -1;  // accent phrase within its sentence; -1 before the first phrase
  int moraInPhrase = 0;
  bool nucleus = false;  // the last high mora before a fall
  ProsodyValues values;
  bool operator==(const ProsodyMora&) const = default;
};

enum class ProsodyItemKind { mora, pause, silence, audio, bookmark };

struct ProsodyItem {
  ProsodyItemKind kind = ProsodyItemKind::mora;
  int timelineIndex = 0;              // position in its sentence's timeline
  ProsodyMora mora;                   // kind mora
  ProsodyPause pause = ProsodyPause::none;  // kind pause
  std::optional<int> silenceMs;       // kind silence; kind pause when a silence tag sets its length
  std::string text;                   // kind audio: the key; kind bookmark: the id
  bool operator==(const ProsodyItem&) const = default;
};

enum class SentenceEnd { normal, question, call, assertive };

struct ProsodySentence {
  SentenceEnd end = SentenceEnd::normal;
  int timelineLength = 0;
  std::vector<ProsodyItem> items;
  bool operator==(const ProsodySentence&) const = default;
};

struct ProsodyUtterance {
  std::vector<ProsodySentence> sentences;
  bool operator==(const ProsodyUtterance&) const = default;
};

}  // namespace standin
