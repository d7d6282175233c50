/*
 * Turns a JSON document into sentences of prosody items in the order they are to be heard. The
 * entry point at the bottom parses the text, then reads the sentences one after another with a
 * single set of parameter values, so a volume or style set in one sentence still holds in the
 * next. Tag texts are grouped by position first and applied just before their element is built.
 * Helpers report bad input by throwing, and the entry point turns that into an error result with
 * an empty utterance. The start offset is applied last, when the tags have already had their
 * effect.
 */
#include "synth/imkana_reader.h"
#include "core/json/bounded_json.h"

#include <charconv>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

namespace standin {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxSilenceMs = 600000;  // ten minutes: longer is a damaged document

// Carries a format complaint from any depth of the reader up to ImKanaReader::read, which copies
// the text into the result. It does not derive from std::exception, so it needs its own catch
// clause there.
struct FormatError {
  std::string message;
};

// Removes one outer pair of parentheses and only when both are present. The result is a view into
// the argument, so that text must outlive it.
std::string_view trimParens(std::string_view t) {
  if (t.size() >= 2 && t.front() == '(' && t.back() == ')') return t.substr(1, t.size() - 2);
  return t;
}

bool startsWith(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }

// Accepts only a finite number of zero or more that fills the whole text. from_chars stops quietly
// at the first foreign character, so the end pointer is compared too: "1.5x" is refused, and so is
// an empty text. It also reads "inf" and "nan", which is why finiteness is checked separately.
double parseNumber(std::string_view text, std::string_view tag) {
  double v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v) || v < 0) {
    throw FormatError{"bad value in tag \"" + std::string(tag) + "\""};
  }
  return v;
}

// What the tags at one timeline position say.
struct PositionTags {
  // Unset means no silence tag stood here, which differs from a tag asking for 0 ms.
  std::optional<int> silenceMs;
  std::vector<std::string> audioKeys;
  std::vector<std::string> bookmarks;
};

enum class Param { volume, speed, pitch, emph };

// Passing no value puts the parameter back to unset; applyTag uses this for "revert".
void setParam(ProsodyValues& v, Param p, std::optional<double> value) {
  switch (p) {
    case Param::volume:
      v.volume = value;
      break;
    case Param::speed:
      v.speed = value;
      break;
    case Param::pitch:
      v.pitch = value;
      break;
    case Param::emph:
      v.emph = value;
      break;
  }
}

// Maps the long and short spellings of a tag name, case-sensitively, to one parameter. An empty
// result is not an error: it tells applyTag to try the other kinds of tag.
std::optional<Param> paramOf(std::string_view name) {
  if (name == "VOLUME" || name == "Vol") return Param::volume;
  if (name == "RATE" || name == "Spd") return Param::speed;
  if (name == "PITCH" || name == "Pit") return Param::pitch;
  if (name == "EMPH") return Param::emph;
  return std::nullopt;
}

// Reads a comma-separated list of name:weight pairs, ignoring double quotes wherever they stand. A
// name given twice keeps its first place and takes the last weight, so "A:0.2,B:1,A:0.7" gives A
// 0.7, then B 1.
std::vector<StyleValue> parseStyles(std::string_view list, std::string_view tag) {
  std::string clean;
  for (char c : list) {
    if (c != '"') clean += c;
  }
  std::vector<StyleValue> out;
  size_t start = 0;
  // The last piece sets start to size + 1, which ends the loop. Empty pieces, as from an empty
  // list or a trailing comma, are skipped without complaint.
  while (start <= clean.size()) {
    size_t comma = clean.find(',', start);
    if (comma == std::string::npos) comma = clean.size();
    const std::string_view piece = std::string_view(clean).substr(start, comma - start);
    if (!piece.empty()) {
      const size_t colon = piece.find(':');
      // Exactly one colon is required, with a name before it. A missing weight is caught by
      // parseNumber, which refuses an empty text.
      if (colon == std::string_view::npos || colon == 0 || piece.find(':', colon + 1) != std::string_view::npos) {
        throw FormatError{"bad style entry in tag \"" + std::string(tag) + "\""};
      }
      const std::string name(piece.substr(0, colon));
      const double w = parseNumber(piece.substr(colon + 1), tag);
      bool replaced = false;
      for (auto& s : out) {
        if (s.name == name) {
          s.weight = w;
          replaced = true;
        }
      }
      if (!replaced) out.push_back({name, w});
    }
    start = comma + 1;
  }
  return out;
}

// Finds "msec=" in any letter case anywhere in the tag and reads the digits that follow. Reading
// stops at the first other character, so "SILENCE msec=500ms" gives 500, while a sign straight
// after the equals sign leaves no digits and is refused.
int parseMsec(std::string_view t, std::string_view tag) {
  size_t at = std::string_view::npos;
  for (size_t i = 0; i + 5 <= t.size(); ++i) {
    std::string low(t.substr(i, 5));
    for (auto& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (low == "msec=") {
      at = i + 5;
      break;
    }
  }
  if (at == std::string_view::npos) throw FormatError{"silence tag without msec: \"" + std::string(tag) + "\""};
  size_t end = at;
  while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
  if (end == at) throw FormatError{"silence tag without a length: \"" + std::string(tag) + "\""};
  int v = 0;
  const auto [ptr, ec] = std::from_chars(t.data() + at, t.data() + end, v);
  // A run of digits too large for an int leaves v at 0 and is reported only through ec, so both
  // tests are needed.
  if (ec != std::errc() || v > kMaxSilenceMs) throw FormatError{"silence too long: \"" + std::string(tag) + "\""};
  return v;
}

// Applies one tag: parameters change `values` from this position on; the rest is collected.
void applyTag(const std::string& raw, ProsodyValues& values, PositionTags& out) {
  const std::string_view t = trimParens(raw);
  const size_t space = t.find(' ');
  // When there is no space, substr takes the whole tag as the name and attrs stays empty.
  const std::string_view name = t.substr(0, space);
  const std::string_view attrs = space == std::string_view::npos ? std::string_view() : t.substr(space + 1);
  if (auto p = paramOf(name)) {
    if (attrs.empty()) return;  // "VOLUME " sets nothing
    if (attrs == "revert" || attrs == "REVERT") {
      setParam(values, *p, std::nullopt);
      return;
    }
    const size_t eq = attrs.find('=');
    if (eq == std::string_view::npos) throw FormatError{"tag without value: \"" + raw + "\""};
    const std::string_view key = attrs.substr(0, eq);
    // Any of these keys is accepted for any parameter; the tag name alone decides which one is
    // set, so "VOLUME absspeed=1.2" sets the volume to 1.2.
    if (key != "abslevel" && key != "ABSLEVEL" && key != "absspeed" && key != "ABSSPEED") {
      throw FormatError{"unsupported attribute in tag \"" + raw + "\""};
    }
    setParam(values, *p, parseNumber(attrs.substr(eq + 1), raw));
    return;
  }
  if (name == "STYLE") {
    if (attrs.empty()) return;
    if (attrs == "revert" || attrs == "REVERT") {
      // Reverting drops the whole list, not single weights, and leaves it unset rather than empty.
      values.styles.reset();
      return;
    }
    if (!startsWith(attrs, "color=")) throw FormatError{"unsupported attribute in tag \"" + raw + "\""};
    auto parsed = parseStyles(attrs.substr(6), raw);
    // A STYLE tag changes the weights it names; the others stay as they were.
    std::vector<StyleValue> merged = values.styles.value_or(std::vector<StyleValue>{});
    for (const auto& s : parsed) {
      bool found = false;
      for (auto& m : merged) {
        if (m.name == s.name) {
          m.weight = s.weight;
          found = true;
        }
      }
      if (!found) merged.push_back(s);
    }
    // With A:1 in force, "STYLE color=B:0.5" leaves A at 1 and adds B at 0.5. New names go to the
    // end, so the order of the existing ones is kept.
    values.styles = std::move(merged);
    return;
  }
  // Matching by prefix also lets through names with more characters attached. The length is then
  // searched in the whole tag, not just after the first space.
  if (name == "SILENCE" || name == "Pau" || startsWith(name, "SILENCE") || startsWith(name, "Pau")) {
    // Several silence tags at one position add up. Each is at most kMaxSilenceMs, and the running
    // total is checked after each addition, so the sum cannot overflow an int.
    out.silenceMs = out.silenceMs.value_or(0) + parseMsec(t, raw);
    if (*out.silenceMs > kMaxSilenceMs) throw FormatError{"silence too long at one position"};
    return;
  }
  // Everything after the equals sign is the key, spaces included. An empty key adds no item.
  if (startsWith(t, "AUDIO key=")) {
    const std::string key(t.substr(10));
    if (!key.empty()) out.audioKeys.push_back(key);
    return;
  }
  if (name == "BOOKMARK") {
    // The rest of the tag after "mark=" is the bookmark's text, even if empty; a tag without
    // "mark=" is ignored.
    const size_t mark = attrs.find("mark=");
    if (mark != std::string_view::npos) out.bookmarks.emplace_back(attrs.substr(mark + 5));
    return;
  }
  // Other tags are not spoken.
}

// Treats an absent member and a null one alike. It returns a reference, so the fallback must
// outlive the result; readSentence keeps its empty array static for that reason.
const Json& member(const Json& obj, const char* key, const Json& fallback) {
  auto it = obj.find(key);
  return it == obj.end() || it->is_null() ? fallback : *it;
}

// Absent or null counts as 0, and a number written with a fraction, such as 1.0, is refused. The
// upper limit keeps later index arithmetic well within an int.
int intMember(const Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return 0;
  if (!it->is_number_integer()) throw FormatError{std::string("\"") + key + "\" is not an integer"};
  const auto v = it->get<int64_t>();
  if (v < 0 || v > 1'000'000) throw FormatError{std::string("\"") + key + "\" is out of range"};
  return static_cast<int>(v);
}

// Three codes share the normal ending, so which of them was given is lost from here on.
SentenceEnd endOf(const std::string& eos) {
  if (eos == "F" || eos == "C" || eos == "N") return SentenceEnd::normal;
  if (eos == "R") return SentenceEnd::question;
  if (eos == "H") return SentenceEnd::call;
  if (eos == "A") return SentenceEnd::assertive;
  throw FormatError{"unknown sentence end \"" + eos + "\""};
}

ProsodyPause pauseOf(const std::string& symbol) {
  if (symbol.empty()) return ProsodyPause::none;
  if (symbol == "_0") return ProsodyPause::breathing;
  if (symbol == "_1" || symbol == "_") return ProsodyPause::middle;
  if (symbol == "_2") return ProsodyPause::long_;
  if (symbol == "eos") return ProsodyPause::eos;
  throw FormatError{"unknown pause \"" + symbol + "\""};
}

// Absent, null and "auto" all leave the choice open; ImPhonemeWriter settles it later from the
// neighbouring sounds.
DevoiceMode devoiceOf(const Json& element) {
  auto it = element.find("devoice");
  if (it == element.end() || it->is_null()) return DevoiceMode::automatic;
  if (!it->is_string()) throw FormatError{"\"devoice\" is not a text"};
  const auto d = it->get<std::string>();
  if (d == "V") return DevoiceMode::voiced;
  if (d == "D") return DevoiceMode::devoiced;
  if (d == "auto") return DevoiceMode::automatic;
  throw FormatError{"unknown devoicing \"" + d + "\""};
}

// Both numbers count moras from 1. An accentUp of 0 means the phrase never rises, and an
// accentDown of 0 means it never falls once it has risen.
struct PhraseInfo {
  int accentUp = 0;
  int accentDown = 0;
};

// Works in three passes: collect the tags by position, assign each timeline index to an accent
// phrase, then walk the timeline and emit items. `inForce` is both input and output, so sentences
// must be read in document order.
ProsodySentence readSentence(const Json& s, ProsodyValues& inForce) {
  static const Json kEmptyArray = Json::array();
  if (!s.is_object()) throw FormatError{"a sentence is not an object"};
  auto bos = s.find("bos");
  auto eos = s.find("eos");
  // "bos" only has to be present as a text; its content is not used.
  if (bos == s.end() || !bos->is_string() || eos == s.end() || !eos->is_string()) {
    throw FormatError{"a sentence lacks \"bos\" or \"eos\""};
  }
  ProsodySentence out;
  out.end = endOf(eos->get<std::string>());
  const Json& timeline = member(s, "timeline", kEmptyArray);
  const Json& accents = member(s, "accents", kEmptyArray);
  const Json& controls = member(s, "controls", kEmptyArray);
  if (!timeline.is_array() || !accents.is_array() || !controls.is_array()) {
    throw FormatError{"\"timeline\", \"accents\" and \"controls\" must be lists"};
  }
  const int len = static_cast<int>(timeline.size());
  out.timelineLength = len;

  // Tags by position; positions past the end belong to the last element.
  std::map<int, std::vector<std::string>> tagsAt;
  for (const auto& c : controls) {
    if (!c.is_object()) throw FormatError{"a control is not an object"};
    int pos = intMember(c, "position");
    if (len > 0 && pos >= len) pos = len - 1;
    const Json& tags = member(c, "tags", kEmptyArray);
    if (!tags.is_array()) throw FormatError{"\"tags\" is not a list"};
    for (const auto& t : tags) {
      if (!t.is_string()) throw FormatError{"a tag is not a text"};
      // Controls for the same position are appended in document order, which matters because a
      // later parameter tag overrides an earlier one.
      tagsAt[pos].push_back(t.get<std::string>());
    }
  }

  // An index that no phrase covers keeps -1, and a mora there gets no accent level.
  std::vector<int> phraseOf(static_cast<size_t>(len), -1);
  std::vector<PhraseInfo> phrases;
  for (size_t k = 0; k < accents.size(); ++k) {
    const Json& a = accents[k];
    if (!a.is_object()) throw FormatError{"an accent is not an object"};
    const int begin = intMember(a, "begin");
    // A phrase runs up to the start of the next one, and the last runs to the end of the timeline.
    // With begins 0 and 3 and a length of 5, indexes 0 to 2 belong to phrase 0 and 3 to 4 to
    // phrase 1. A begin equal to the length is allowed and gives an empty phrase.
    const int end = k + 1 < accents.size() ? intMember(accents[k + 1], "begin") : len;
    if (begin > len) throw FormatError{"an accent phrase begins past the timeline"};
    for (int i = begin; i < std::min(end, len); ++i) phraseOf[static_cast<size_t>(i)] = static_cast<int>(k);
    phrases.push_back({intMember(a, "accentUp"), intMember(a, "accentDown")});
  }

  // Counts moras only, so a pause inside a phrase does not shift the accent positions.
  std::vector<int> moraCount(phrases.size(), 0);
  // Bookmarks go out before audio insertions, whatever order their tags had at this position.
  auto emitTags = [&](int index, PositionTags& tags, std::vector<ProsodyItem>& items) {
    for (const auto& b : tags.bookmarks) {
      ProsodyItem item;
      item.kind = ProsodyItemKind::bookmark;
      item.timelineIndex = index;
      item.text = b;
      items.push_back(item);
    }
    for (const auto& k : tags.audioKeys) {
      ProsodyItem item;
      item.kind = ProsodyItemKind::audio;
      item.timelineIndex = index;
      item.text = k;
      items.push_back(item);
    }
  };
  auto silenceItem = [](int index, int ms) {
    ProsodyItem item;
    item.kind = ProsodyItemKind::silence;
    item.timelineIndex = index;
    item.silenceMs = ms;
    return item;
  };

  // A sentence without elements can still carry tags. They are applied in ascending position, so
  // their parameters reach the next sentence, and the resulting items are all placed at index 0.
  if (len == 0) {
    for (auto& [pos, tags] : tagsAt) {
      PositionTags pt;
      for (const auto& t : tags) applyTag(t, inForce, pt);
      if (pt.silenceMs) out.items.push_back(silenceItem(0, *pt.silenceMs));
      emitTags(0, pt, out.items);
    }
    return out;
  }

  for (int i = 0; i < len; ++i) {
    const Json& e = timeline[static_cast<size_t>(i)];
    if (!e.is_object()) throw FormatError{"a timeline element is not an object"};
    PositionTags pt;
    if (auto it = tagsAt.find(i); it != tagsAt.end()) {
      // Tags come before the element is built, because a mora copies the values in force at that
      // moment.
      for (const auto& t : it->second) applyTag(t, inForce, pt);
    }
    const std::string type = e.value("type", std::string());
    const bool isMora = type == "mora";
    const bool isPause = type == "pause";
    const bool silenceAfter = isMora && i == len - 1;
    // An element that is neither mora nor pause adds no item of its own, but the silence,
    // bookmarks and audio attached to it are still emitted.
    if (pt.silenceMs && !isPause && !silenceAfter) out.items.push_back(silenceItem(i, *pt.silenceMs));
    emitTags(i, pt, out.items);
    if (isMora) {
      ProsodyItem item;
      item.kind = ProsodyItemKind::mora;
      item.timelineIndex = i;
      auto kana = e.find("mora");
      if (kana == e.end() || !kana->is_string()) throw FormatError{"a mora element has no \"mora\" text"};
      item.mora.kana = kana->get<std::string>();
      item.mora.devoice = devoiceOf(e);
      item.mora.values = inForce;
      const int k = phraseOf[static_cast<size_t>(i)];
      item.mora.phraseIndex = k;
      if (k >= 0) {
        const int m = moraCount[static_cast<size_t>(k)]++;
        const auto& ph = phrases[static_cast<size_t>(k)];
        item.mora.moraInPhrase = m;
        // With accentUp 2 and accentDown 3 in a phrase of five moras, m = 0 is low, m = 1 and 2
        // are high, and 3 and 4 are low again. The nucleus is the last high mora before the fall,
        // here m = 2.
        item.mora.high = ph.accentUp > 0 && m >= ph.accentUp - 1 && (ph.accentDown == 0 || m < ph.accentDown);
        item.mora.nucleus = ph.accentDown > 0 && m == ph.accentDown - 1;
      }
      out.items.push_back(std::move(item));
      if (silenceAfter && pt.silenceMs) out.items.push_back(silenceItem(i, *pt.silenceMs));
    } else if (isPause) {
      ProsodyItem item;
      item.kind = ProsodyItemKind::pause;
      item.timelineIndex = i;
      auto sym = e.find("pause");
      if (sym != e.end() && !sym->is_string()) throw FormatError{"\"pause\" is not a text"};
      item.pause = pauseOf(sym == e.end() ? std::string() : sym->get<std::string>());
      // Stays unset when no silence tag stood on the pause, so a pause with no length of its own
      // can be told from one of 0 ms.
      item.silenceMs = pt.silenceMs;
      out.items.push_back(std::move(item));
    }
  }
  return out;
}

}  // namespace

ImKanaReadResult ImKanaReader::read(std::string_view json, size_t sentenceOffset, size_t timelineOffset) {
  ImKanaReadResult result;
  const Json doc = tavrin::BoundedJson::parseOrDiscarded(json);
  try {
    if (doc.is_discarded() || !doc.is_object()) throw FormatError{"the document is not a JSON object"};
    auto body = doc.find("body");
    if (body == doc.end() || !body->is_object()) throw FormatError{"the document has no \"body\""};
    auto sentences = body->find("sentences");
    if (sentences == body->end() || !sentences->is_array()) throw FormatError{"the body has no \"sentences\""};
    ProsodyValues inForce;
    for (const auto& s : *sentences) result.utterance.sentences.push_back(readSentence(s, inForce));
  } catch (const FormatError& e) {
    // Sentences read before the failure are dropped, so an error never comes with half an
    // utterance.
    result.utterance = {};
    result.error = ImKanaReadError::format;
    result.message = e.message;
    return result;
  } catch (const nlohmann::json::exception& e) {
    result.utterance = {};
    result.error = ImKanaReadError::format;
    result.message = e.what();
    return result;
  }

  auto& sentences = result.utterance.sentences;
  // With both offsets at 0 the check is skipped, so a document with no sentences reads without
  // error.
  if (sentenceOffset > 0 || timelineOffset > 0) {
    // The size test must come first, as it guards the index in the second half. A timeline offset
    // equal to the length is allowed and skips all the elements of that sentence.
    if (sentenceOffset >= sentences.size() ||
        timelineOffset > static_cast<size_t>(sentences[sentenceOffset].timelineLength)) {
      result.utterance = {};
      result.error = ImKanaReadError::invalidOffset;
      result.message = "the start offset lies outside the document";
      return result;
    }
    sentences.erase(sentences.begin(), sentences.begin() + static_cast<std::ptrdiff_t>(sentenceOffset));
    auto& items = sentences.front().items;
    // Only the starting sentence is trimmed. Items at the offset itself stay, including a silence
    // or bookmark placed before that element.
    std::erase_if(items, [&](const ProsodyItem& it) { return static_cast<size_t>(it.timelineIndex) < timelineOffset; });
  }
  return result;
}

}  // namespace standin
