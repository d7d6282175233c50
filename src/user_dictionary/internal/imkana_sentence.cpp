#include "user_dictionary/internal/imkana_sentence.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <vector>

namespace tavrin {

namespace {

using Json = nlohmann::ordered_json;

bool isListOfObjects(const Json& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_object(); });
}

bool tagsContain(const Json& control, std::string_view word) {
  const auto it = control.find("tags");
  if (it == control.end() || !it->is_array()) return false;
  for (const auto& tag : *it) {
    if (tag.is_string() && tag.get_ref<const std::string&>().find(word) != std::string::npos) return true;
  }
  return false;
}

int pauseTagToMsec(const std::string& tag) {
  std::string lower = tag;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto at = lower.find("msec=");
  if (at == std::string::npos) throw std::runtime_error(ImkanaSentence::kBadSentence);
  size_t end = at + 5;
  while (end < tag.size() && std::isdigit(static_cast<unsigned char>(tag[end]))) ++end;
  if (end == at + 5) throw std::runtime_error(ImkanaSentence::kBadSentence);
  return std::stoi(tag.substr(at + 5, end - at - 5));
}

// The silence at one timeline position, as the intermediate-language reader takes it.
int silenceAt(const Json& controls, int64_t position) {
  std::vector<const Json*> here;
  for (const auto& control : controls) {
    const auto pos = control.find("position");
    if (pos == control.end() || !pos->is_number_integer()) throw std::runtime_error(ImkanaSentence::kBadSentence);
    if (pos->get<int64_t>() == position) here.push_back(&control);
  }
  std::vector<const Json*> chosen;
  for (const auto* word : {"SILENCE", "Pau"}) {
    for (const auto* control : here) {
      if (tagsContain(*control, word)) chosen.push_back(control);
    }
    if (!chosen.empty()) break;
  }
  if (chosen.empty()) return 0;
  if (chosen.size() > 1) throw std::runtime_error(ImkanaSentence::kBadSentence);

  int sum = 0;
  bool inRun = false;
  for (const auto& tag : chosen.front()->at("tags")) {
    if (!tag.is_string()) throw std::runtime_error(ImkanaSentence::kBadSentence);
    const auto& text = tag.get_ref<const std::string&>();
    const bool silence = text.find("SILENCE") != std::string::npos || text.find("Pau") != std::string::npos;
    if (silence) {
      inRun = true;
      sum += pauseTagToMsec(text);
    } else if (inRun) {
      break;
    }
  }
  return sum;
}

}  // namespace

std::optional<std::string> ImkanaSentence::problem(const Json& sentence) {
  static const std::set<std::string> kBos = {"S", "D"};
  static const std::set<std::string> kEos = {"F", "R", "H", "C", "N", "A"};
  if (!sentence.is_object()) return "sentence is not an object";
  const auto bos = sentence.find("bos");
  if (bos == sentence.end() || !bos->is_string() || !kBos.count(bos->get<std::string>())) return "bad \"bos\"";
  const auto eos = sentence.find("eos");
  if (eos == sentence.end() || !eos->is_string() || !kEos.count(eos->get<std::string>())) return "bad \"eos\"";
  for (const auto* key : {"timeline", "accents", "controls"}) {
    const auto it = sentence.find(key);
    if (it != sentence.end() && !isListOfObjects(*it)) return std::string("bad \"") + key + "\"";
  }
  return std::nullopt;
}

int ImkanaSentence::eosMsec(const Json& sentence) {
  const auto controls = sentence.find("controls");
  if (controls == sentence.end() || !controls->is_array() || controls->empty()) return 0;
  const auto timeline = sentence.find("timeline");
  const int64_t length = timeline != sentence.end() && timeline->is_array() ? timeline->size() : 0;
  try {
    return silenceAt(*controls, length - 1);
  } catch (const std::exception&) {
    throw std::runtime_error(kBadSentence);
  }
}

Json ImkanaSentence::withoutEmptyAccents(Json sentence) {
  const auto accents = sentence.find("accents");
  if (accents == sentence.end() || !accents->is_array() || accents->empty()) return sentence;
  const auto timelineIt = sentence.find("timeline");
  const Json empty = Json::array();
  const Json& timeline = timelineIt != sentence.end() && timelineIt->is_array() ? *timelineIt : empty;
  const auto beginOf = [](const Json& accent) -> int64_t {
    const auto it = accent.find("begin");
    return it != accent.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
  };

  // Emptiness is judged on the phrases as stored; then they go from the last to the first.
  const auto count = static_cast<int64_t>(accents->size());
  const auto length = static_cast<int64_t>(timeline.size());
  std::vector<bool> emptyPhrase(count, true);
  for (int64_t k = 0; k < count; ++k) {
    const int64_t begin = std::max<int64_t>(beginOf((*accents)[k]), 0);
    const int64_t end = k + 1 < count ? beginOf((*accents)[k + 1]) : length;
    for (int64_t i = begin; i < end && i < length; ++i) {
      const auto type = timeline[i].find("type");
      if (type != timeline[i].end() && *type == "mora") emptyPhrase[k] = false;
    }
  }
  for (int64_t k = count - 1; k >= 0; --k) {
    if (emptyPhrase[k]) accents->erase(static_cast<size_t>(k));
  }
  return sentence;
}

}  // namespace tavrin
