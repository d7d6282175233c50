// A scripted fake of the engine library: every vaxo_ function the editor calls, answering what the
// test asks for, recording arguments, and counting objects so that double or missing deletes show.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "fake_engine_control.h"

namespace fake_engine {
namespace {

// One handle given out to the caller. `type` lets a delete through the wrong function be noticed,
// the two sink fields are filled for a callback sink, and `sink` links a talker to the sink set on
// it without owning it.
struct Object {
  std::string type;
  std::string json;
  void* sinkFunction = nullptr;
  void* sinkUserData = nullptr;
  Object* sink = nullptr;
};

// Written straight into memory lent by the callback, so field order and widths are a binary
// contract. The pads spell out the gaps that alignment would otherwise add.
struct MarkerEntry {
  std::int32_t type;
  std::int32_t pad;
  std::int64_t audioSamplePos, inputTextPos, inputTextSize;
  const char* bookmarkId;
  std::int64_t bookmarkIdSize;
  const char* phoneme;
  std::int64_t phonemeSize;
  std::int32_t accentIndex, phraseIndex, phonemeDuration, pad2;
};
// 8 bytes for type and pad, 24 for the three positions, 32 for the two texts with their sizes and
// 16 for the last four integers make 80.
static_assert(sizeof(MarkerEntry) == 80);

// Travels both ways: the callback puts its buffers and their capacities here when it grants a
// request, and talk() later puts the amounts to report into the same fields.
struct EventInfo {
  void* audio;
  std::int64_t audioSize;
  MarkerEntry* markers;
  std::int64_t markerCount;
};

struct OutEvent {
  std::int32_t id;
  EventInfo* info;
};

struct SentenceNative {
  const char* text;
  std::int64_t unread, offset, size;
};
struct HighlightNative {
  const char* text;
  std::int64_t unread, a, b, size;
};
// The first four fields are what the caller reads through the returned pointer, so they must stay
// in front and in this order. The vectors own what those pointers refer to and go away with the
// block.
struct AnalysisBlock {
  std::int64_t sentenceCount;
  SentenceNative* sentences;
  std::int64_t highlightCount;
  HighlightNative* highlights;
  // Owned storage behind the pointers above.
  std::vector<std::string> texts;
  std::vector<SentenceNative> sentenceStore;
  std::vector<HighlightNative> highlightStore;
};

// Everything the scripts set and the calls leave behind, shared by the control functions and the
// vaxo_ functions. It has no lock of its own.
struct State {
  // Keyed by the full function name, as are the next four maps, because the vaxo_ functions pass
  // __func__.
  std::map<std::string, std::int32_t> results;
  std::set<std::string> nulls;
  std::map<std::string, std::string> texts;
  std::map<std::string, std::int64_t> calls;
  std::map<std::string, std::vector<std::string>> args;
  // Owns the objects. The key is the address handed out as the handle, so a handle can be looked
  // up without being dereferenced.
  std::map<void*, std::unique_ptr<Object>> live;
  std::int64_t created = 0;
  std::int64_t badDeletes = 0;
  std::set<AnalysisBlock*> analysisBlocks;
  std::vector<Sentence> sentences, highlights;
  std::optional<std::int64_t> countOverride;
  std::vector<Step> steps;
  StepHook hook;
  bool continueAfterStop = false;
  std::vector<std::int32_t> answers;
  void* config = nullptr;
  bool configZeroed = false;
  bool configUnchanged = false;
  std::string lastText;  // keeps returned texts alive
};

// A local static is built on first use, so a call made during another file's static initialisation
// still finds it ready.
State& state() {
  static State s;
  return s;
}

// A null argument is recorded as the word null, which a test cannot tell from a text with that
// content.
std::string text(const char* t) { return t ? std::string(t) : std::string("null"); }
std::string number(long long v) { return std::to_string(v); }
// As "%.17g" in the C locale, whatever locale the test process runs under.
std::string real(double v) {
  char buffer[64];
  // to_chars writes no terminator, so the string is built from the returned end. Seventeen digits
  // tell any two different doubles apart: 0.1 is recorded as 0.10000000000000001, while 1.5 stays
  // 1.5.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17).ptr;
  return std::string(buffer, end);
}
std::string pointer(const void* p) { return p ? std::to_string(reinterpret_cast<std::uintptr_t>(p)) : "null"; }

// Counts add up over calls, but the arguments of a later call replace those of the earlier one.
void record(const char* function, std::vector<std::string> arguments) {
  state().calls[function]++;
  state().args[function] = std::move(arguments);
}

// Without a scripted value a function answers 0. The lookup uses find so that asking does not add
// an entry, a difference vaxo_VaxoKanaConverter_toImkana relies on.
std::int32_t result(const char* function) {
  auto it = state().results.find(function);
  return it == state().results.end() ? 0 : it->second;
}

bool isNull(const char* function) { return state().nulls.count(function) > 0; }

void* create(const char* function, const std::string& type) {
  // A function scripted to return null makes no object, so neither the live nor the created count
  // moves.
  if (isNull(function)) return nullptr;
  auto object = std::make_unique<Object>();
  object->type = type;
  void* address = object.get();
  state().live[address] = std::move(object);
  state().created++;
  return address;
}

void destroy(void* address, const std::string& type) {
  auto it = state().live.find(address);
  // A null, unknown or already deleted handle counts as a bad delete, and so does one of another
  // type. In that last case the object stays alive and also shows up in liveObjects().
  if (it == state().live.end() || it->second->type != type) {
    state().badDeletes++;
    return;
  }
  state().live.erase(it);
}

// Null for a handle that is not live. The type is not checked, so a handle of another kind is
// found too.
Object* object(void* address) {
  auto it = state().live.find(address);
  return it == state().live.end() ? nullptr : it->second.get();
}

const char* textResult(const char* function, const std::string& fallback) {
  if (isNull(function)) return nullptr;
  auto it = state().texts.find(function);
  // All text-returning functions share this one string, so a returned pointer holds only until the
  // next of them is called.
  state().lastText = it == state().texts.end() ? fallback : it->second;
  return state().lastText.c_str();
}

}  // namespace

// Leaves live objects and analysis blocks alone: their handles may still be held, and freeing them
// here would make a later proper delete count as bad. An object left over from before therefore
// still counts in liveObjects() while createdObjects() starts again at 0.
void reset() {
  State& s = state();
  s.results.clear();
  s.nulls.clear();
  s.texts.clear();
  s.calls.clear();
  s.args.clear();
  s.created = 0;
  s.badDeletes = 0;
  s.sentences.clear();
  s.highlights.clear();
  s.countOverride.reset();
  s.steps.clear();
  s.hook = {};
  s.continueAfterStop = false;
  s.answers.clear();
  s.config = nullptr;
  s.configZeroed = false;
  s.configUnchanged = false;
}

void setResult(const std::string& function, std::int32_t value) { state().results[function] = value; }
void setNull(const std::string& function, bool on) {
  if (on)
    state().nulls.insert(function);
  else
    state().nulls.erase(function);
}
void setText(const std::string& function, const std::string& t) { state().texts[function] = t; }
std::int64_t callCount(const std::string& function) {
  auto it = state().calls.find(function);
  return it == state().calls.end() ? 0 : it->second;
}
// Empty for a function that was not called, and also for one called without arguments; callCount()
// tells the two apart.
std::vector<std::string> lastArgs(const std::string& function) { return state().args[function]; }
std::int64_t liveObjects() { return static_cast<std::int64_t>(state().live.size()); }
std::int64_t createdObjects() { return state().created; }
std::int64_t badDeletes() { return state().badDeletes; }
std::int64_t liveAnalysisBlocks() { return static_cast<std::int64_t>(state().analysisBlocks.size()); }
bool configArrivedZeroed() { return state().configZeroed; }
bool configHandedBackUnchanged() { return state().configUnchanged; }

// Takes effect at the next vaxo_Talker_textAnalyze; blocks already handed out keep their own
// copies. The override changes the reported sentence count and not the highlight count.
void setAnalysis(std::vector<Sentence> sentences, std::vector<Sentence> highlights,
                 std::optional<std::int64_t> countOverride) {
  state().sentences = std::move(sentences);
  state().highlights = std::move(highlights);
  state().countOverride = countOverride;
}

// The script stays in place for later talks until it is replaced or reset. Answers are cleared
// here and not at the start of a talk, so two talks in a row append to one list.
void setTalkScript(std::vector<Step> steps, StepHook hook, AfterStop afterStop) {
  state().steps = std::move(steps);
  state().hook = std::move(hook);
  state().continueAfterStop = afterStop == AfterStop::goOn;
  state().answers.clear();
}

std::vector<std::int32_t> talkAnswers() { return state().answers; }

namespace {

// Written by vaxo_ttsLibraryConfigInitialize and looked for by vaxo_ttsLibraryInitialize, to show
// whether the caller passed the block on untouched.
constexpr unsigned char kConfigPattern = 0xAB;

// Plays the script against the callback of the talker's sink, on the calling thread. Each step
// runs the hook, prepares `info` for its event, calls the callback and records the answer. Buffers
// arrive when the callback grants a bufreq, and later bufdone and marker steps write into them.
// Without a stop, the scripted result of the talk function ends the talk.
std::int32_t talk(Object* talker) {
  using EventFunction = std::int32_t (*)(void*, const void*);
  State& s = state();
  if (!talker) return -3;
  // With no sink there is nobody to call: a talk with steps fails, while an empty script still
  // gives the scripted result.
  if (!talker->sink) return s.steps.empty() ? result("vaxo_Talker_talkByImKanaOffset") : -3;
  auto function = reinterpret_cast<EventFunction>(talker->sink->sinkFunction);
  void* userData = talker->sink->sinkUserData;
  // One `info` serves the whole talk, so each event sees what the callback and earlier steps left
  // in it.
  EventInfo info{};
  // The capacities are kept apart from `info` because bufdone and marker steps overwrite its sizes
  // with the amounts they report.
  std::int64_t lentAudio = 0;
  std::int64_t lentMarkers = 0;
  void* lentBuffer = nullptr;
  std::int64_t written = 0;
  for (std::size_t i = 0; i < s.steps.size(); ++i) {
    // Copied before the hook runs, so a script changed by the hook does not alter the step in
    // hand.
    const Step step = s.steps[i];
    if (s.hook) s.hook(i);
    if (step.event == 4 && info.audio) {  // bufdone
      // Writing stops at the lent size, but the report below does not: with 100 bytes lent and
      // writeBytes 150, 100 bytes are written and 150 reported unless reportSize says otherwise.
      // This lets a test report too much without damaging memory.
      const std::int64_t bytes = std::min(step.writeBytes, lentAudio);
      for (std::int64_t b = 0; b < bytes; ++b)
        static_cast<unsigned char*>(info.audio)[b] = static_cast<unsigned char>(b + 1);
      info.audioSize = step.reportSize.value_or(step.writeBytes);
      // An address the callback did not lend, to see how it deals with a buffer that is not its
      // own.
      if (step.foreignBuffer) info.audio = &info;
    }
    if (step.event == 5) {  // marker
      // By default each marker step adds one to the entries written since the last grant. With
      // four lent and one written, the count becomes 2 and markers[1] is filled; a scripted count
      // of 9 fills nothing and is still reported.
      const std::int64_t count = step.markerCount.value_or(written + 1);
      if (count >= 1 && count <= lentMarkers && info.markers) {
        MarkerEntry& entry = info.markers[count - 1];
        entry.type = step.markerType;
        entry.audioSamplePos = step.audioSamplePos;
        // Fixed values, here and for the accent, phrase and duration below, that a test can expect
        // in the event it receives.
        entry.inputTextPos = 10;
        entry.inputTextSize = 3;
        entry.bookmarkId = step.bookmarkId;
        entry.bookmarkIdSize = step.bookmarkId ? static_cast<std::int64_t>(std::strlen(step.bookmarkId)) : 0;
        entry.phoneme = step.phoneme;
        entry.phonemeSize = step.phoneme ? static_cast<std::int64_t>(std::strlen(step.phoneme)) : 0;
        entry.accentIndex = 1;
        entry.phraseIndex = 2;
        entry.phonemeDuration = 90;
        written = count;
      }
      info.markerCount = count;
    }
    OutEvent event{step.event, step.nullInfo ? nullptr : &info};
    const std::int32_t answer = function(userData, &event);
    // Stored before the answer is acted on, so the answer that ends a talk is in the list as well.
    s.answers.push_back(answer);
    // Only an answer of 0 makes the contents of `info` the new lent buffers. The marker count
    // starts over because the entries are filled from the front again.
    if (step.event == 3 && answer == 0) {  // bufreq granted
      lentAudio = info.audioSize;
      lentMarkers = info.markerCount;
      lentBuffer = info.audio;
      written = 0;
    }
    // Puts the lent address back; otherwise the next bufdone would write its bytes over `info`
    // itself.
    if (step.foreignBuffer && info.audio == &info) info.audio = lentBuffer;
    // An answer of 1 or 2 ends the talk with its own code and the remaining steps are not played.
    // With AfterStop::goOn the script runs on, which shows what the callback does with events
    // after it asked to stop.
    if (!s.continueAfterStop && answer == 1) return -11;
    if (!s.continueAfterStop && answer == 2) return -12;
  }
  return result("vaxo_Talker_talkByImKanaOffset");
}

}  // namespace
}  // namespace fake_engine

using namespace fake_engine;

// C linkage keeps the names unmangled, and default visibility exports them even where the build
// hides symbols, so they can be found by name in the library.
#define FAKE_API extern "C" __attribute__((visibility("default")))

FAKE_API std::int32_t vaxo_ttsLibraryConfigInitialize(void* config) {
  record(__func__, {pointer(config)});
  auto* bytes = static_cast<unsigned char*>(config);
  // Has to look before the memset below overwrites the 32 bytes. `config` must point to at least
  // that many.
  state().configZeroed = std::all_of(bytes, bytes + 32, [](unsigned char b) { return b == 0; });
  std::memset(bytes, kConfigPattern, 32);
  state().config = config;
  return result(__func__);
}
FAKE_API std::int32_t vaxo_ttsLibraryInitialize(void* config) {
  record(__func__, {pointer(config)});
  auto* bytes = static_cast<unsigned char*>(config);
  // True only for the same address with all 32 bytes still holding the pattern; a copy of the
  // block at another address counts as changed.
  state().configUnchanged =
      config == state().config && std::all_of(bytes, bytes + 32, [](unsigned char b) { return b == kConfigPattern; });
  return result(__func__);
}
FAKE_API std::int32_t vaxo_ttsLibraryTerminate() {
  record(__func__, {});
  return result(__func__);
}

FAKE_API void* vaxo_Talker_new() {
  record(__func__, {});
  return create(__func__, "Talker");
}
FAKE_API void vaxo_Talker_delete(void* p) {
  record(__func__, {pointer(p)});
  destroy(p, "Talker");
}

// Inside the macro __func__ is the name of the function being defined, so each one has its own
// count, arguments and scripted result although the body is shared.
#define FAKE_KEY_CALL(name)                                   \
  FAKE_API std::int32_t name(void* talker, const char* key) { \
    record(__func__, {pointer(talker), text(key)});           \
    return result(__func__);                                  \
  }
#define FAKE_KEY_PATH_INT_CALL(name)                                                            \
  FAKE_API std::int32_t name(void* talker, const char* key, const char* path, std::int32_t v) { \
    record(__func__, {pointer(talker), text(key), text(path), number(v)});                      \
    return result(__func__);                                                                    \
  }

FAKE_KEY_PATH_INT_CALL(vaxo_Talker_loadLangDic)
FAKE_KEY_CALL(vaxo_Talker_unloadLangDic)
FAKE_KEY_CALL(vaxo_Talker_selectLangDic)
FAKE_KEY_PATH_INT_CALL(vaxo_Talker_loadVoiceDic)
FAKE_KEY_CALL(vaxo_Talker_unloadVoiceDic)
FAKE_KEY_CALL(vaxo_Talker_selectVoiceDic)
FAKE_KEY_CALL(vaxo_Talker_unloadDic)
FAKE_KEY_PATH_INT_CALL(vaxo_Talker_loadUserWordDic)
FAKE_KEY_CALL(vaxo_Talker_unloadUserWordDic)
FAKE_KEY_CALL(vaxo_Talker_unloadUserEKeywordRepDic)

FAKE_API const char* vaxo_Talker_getLangDicVersion(void* talker, const char* key) {
  record(__func__, {pointer(talker), text(key)});
  // The version given unless setText or setNull scripts something else for this function.
  return textResult(__func__, "1.2.3");
}
FAKE_API std::int32_t vaxo_Talker_unloadAllVoiceDic(void* talker) {
  record(__func__, {pointer(talker)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_Talker_generateMergedVoiceDic(void* talker, const char* merged, const char* base,
                                                         const char* additional, std::int32_t level) {
  record(__func__, {pointer(talker), text(merged), text(base), text(additional), number(level)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_Talker_loadUserEKeywordRepDicFromText(void* talker, const char* key, const char* path) {
  record(__func__, {pointer(talker), text(key), text(path)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_Talker_setDefaultConfig(void* talker, void* config) {
  record(__func__, {pointer(talker), pointer(config)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_Talker_setPathSet(void* talker, void* pathSet) {
  record(__func__, {pointer(talker), pointer(pathSet)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_Talker_setSink(void* talker, void* sink) {
  record(__func__, {pointer(talker), pointer(sink)});
  Object* t = object(talker);
  // The link is made even when an error is scripted as the result. A null or unknown sink unlinks
  // the talker.
  if (t) t->sink = object(sink);
  return result(__func__);
}
FAKE_API std::int32_t vaxo_Talker_textAnalyze(void* talker, void** slot, std::int32_t first, const char* input,
                                              std::int32_t last) {
  record(__func__, {pointer(talker), pointer(slot), number(first), text(input), number(last)});
  const std::int32_t code = result(__func__);
  // On a scripted error, or a success scripted to yield null, *slot is left as the caller set it
  // and no block is made.
  if (code != 0 || isNull(__func__)) return code;
  State& s = state();
  auto* block = new AnalysisBlock{};
  // Room for every text up front, so `texts` never reallocates. Moving the strings would break
  // pointers already taken, since a short string may keep its characters inside the string object.
  block->texts.reserve(s.sentences.size() + s.highlights.size());
  auto keep = [&](const std::optional<std::string>& t) -> const char* {
    // An absent text becomes a null pointer in the block, which differs from an empty text.
    if (!t) return nullptr;
    block->texts.push_back(*t);
    return block->texts.back().c_str();
  };
  for (const auto& sentence : s.sentences)
    block->sentenceStore.push_back({keep(sentence.text), 0, sentence.offset, sentence.size});
  for (const auto& h : s.highlights) block->highlightStore.push_back({keep(h.text), 0, 7, 8, h.size});
  // The override can claim more or fewer sentences than the array really has, while the array
  // itself stays as scripted.
  block->sentenceCount = s.countOverride.value_or(static_cast<std::int64_t>(block->sentenceStore.size()));
  // Taken once the stores are complete, as push_back may move their elements.
  block->sentences = block->sentenceStore.empty() ? nullptr : block->sentenceStore.data();
  block->highlightCount = static_cast<std::int64_t>(block->highlightStore.size());
  block->highlights = block->highlightStore.empty() ? nullptr : block->highlightStore.data();
  s.analysisBlocks.insert(block);
  *slot = block;
  return code;
}
FAKE_API void vaxo_VaxoTtsTextAnalyzeResult_delete(void* block) {
  record(__func__, {pointer(block)});
  // Null is accepted without being counted, unlike in destroy().
  if (!block) return;
  auto* b = static_cast<AnalysisBlock*>(block);
  // The set is asked before the block is touched, so a second delete or a foreign pointer is
  // counted and not freed again.
  if (state().analysisBlocks.erase(b) == 0) {
    state().badDeletes++;
    return;
  }
  delete b;
}
FAKE_API std::int32_t vaxo_Talker_compileToImkana(void* talker, void* imkana, const char* input, std::int32_t v) {
  record(__func__, {pointer(talker), pointer(imkana), text(input), number(v)});
  // Gives vaxo_TtsImKana_getJson something that depends on the input: the text abc is stored as
  // {"text":"abc"}. It is stored whatever result is scripted.
  if (Object* o = object(imkana)) o->json = std::string("{\"text\":\"") + text(input) + "\"}";
  return result(__func__);
}
FAKE_API std::int32_t vaxo_Talker_compileToImphoneme(void* talker, void* imphoneme, void* imkana) {
  record(__func__, {pointer(talker), pointer(imphoneme), pointer(imkana)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_Talker_talkByImKanaOffset(void* talker, void* imphoneme, void* imkana,
                                                     std::size_t sentenceOffset, std::size_t timelineOffset) {
  record(__func__, {pointer(talker), pointer(imphoneme), pointer(imkana),
                    number(static_cast<long long>(sentenceOffset)), number(static_cast<long long>(timelineOffset))});
  // A talker that is not live is looked up as null, which talk() answers with -3.
  return talk(object(talker));
}

FAKE_API void* vaxo_TalkerConfig_new() {
  record(__func__, {});
  return create(__func__, "TalkerConfig");
}
FAKE_API void vaxo_TalkerConfig_delete(void* p) {
  record(__func__, {pointer(p)});
  destroy(p, "TalkerConfig");
}
FAKE_API std::int32_t vaxo_TalkerConfig_setVaxoKanaEncoding(void* config, std::int32_t v) {
  record(__func__, {pointer(config), number(v)});
  return result(__func__);
}
#define FAKE_DOUBLE_CALL(name)                             \
  FAKE_API std::int32_t name(void* config, double value) { \
    record(__func__, {pointer(config), real(value)});      \
    return result(__func__);                               \
  }
FAKE_DOUBLE_CALL(vaxo_TalkerConfig_setVolume)
FAKE_DOUBLE_CALL(vaxo_TalkerConfig_setMasterVolume)
FAKE_DOUBLE_CALL(vaxo_TalkerConfig_setRate)
FAKE_DOUBLE_CALL(vaxo_TalkerConfig_setPitch)
FAKE_DOUBLE_CALL(vaxo_TalkerConfig_setEmph)
FAKE_API std::int32_t vaxo_TalkerConfig_setWaitTime(void* config, std::int32_t kind, std::int32_t ms) {
  record(__func__, {pointer(config), number(kind), number(ms)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_TalkerConfig_setStyleColor(void* config, const char* styles) {
  record(__func__, {pointer(config), text(styles)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_TalkerConfig_setMarkerMode(void* config, std::int32_t type, std::int32_t mode) {
  record(__func__, {pointer(config), number(type), number(mode)});
  return result(__func__);
}

FAKE_API void* vaxo_TtsImKana_new() {
  record(__func__, {});
  return create(__func__, "TtsImKana");
}
FAKE_API void* vaxo_TtsImKana_newFromJson(const char* json) {
  record(__func__, {text(json)});
  void* address = create(__func__, "TtsImKana");
  // The handle is null when creation is scripted to fail, and then there is no object to hold the
  // text.
  if (address) object(address)->json = text(json);
  return address;
}
FAKE_API void vaxo_TtsImKana_delete(void* p) {
  record(__func__, {pointer(p)});
  destroy(p, "TtsImKana");
}
FAKE_API const char* vaxo_TtsImKana_getJson(void* p) {
  record(__func__, {pointer(p)});
  Object* o = object(p);
  // Hands back the JSON stored at creation or by compileToImkana, or an empty string for a handle
  // that is not live. A text set with setText goes before both.
  return textResult(__func__, o ? o->json : std::string());
}
FAKE_API void* vaxo_TtsImPhoneme_new() {
  record(__func__, {});
  return create(__func__, "TtsImPhoneme");
}
FAKE_API void vaxo_TtsImPhoneme_delete(void* p) {
  record(__func__, {pointer(p)});
  destroy(p, "TtsImPhoneme");
}
FAKE_API const char* vaxo_TtsImPhoneme_getJson(void* p) {
  record(__func__, {pointer(p)});
  // The same answer for any handle, because compileToImphoneme stores nothing in the object.
  return textResult(__func__, "{\"phoneme\":[]}");
}

FAKE_API void* vaxo_PathSet_new() {
  record(__func__, {});
  return create(__func__, "PathSet");
}
FAKE_API void vaxo_PathSet_delete(void* p) {
  record(__func__, {pointer(p)});
  destroy(p, "PathSet");
}
// Key and path go into the call record and nowhere else, so a later remove answers the same
// whether or not the key was added.
FAKE_API std::int32_t vaxo_PathSet_add(void* set, const char* key, const char* path) {
  record(__func__, {pointer(set), text(key), text(path)});
  return result(__func__);
}
FAKE_API std::int32_t vaxo_PathSet_remove(void* set, const char* key) {
  record(__func__, {pointer(set), text(key)});
  return result(__func__);
}

FAKE_API void* vaxo_VaxoKanaConverter_new() {
  record(__func__, {});
  return create(__func__, "VaxoKanaConverter");
}
FAKE_API void vaxo_VaxoKanaConverter_delete(void* p) {
  record(__func__, {pointer(p)});
  destroy(p, "VaxoKanaConverter");
}
FAKE_API std::int32_t vaxo_VaxoKanaConverter_toImkana(char* out, std::size_t size, const char* kana, std::int32_t v) {
  record(__func__, {pointer(out), number(static_cast<long long>(size)), text(kana), number(v)});
  const std::string output = std::string("{\"kana\":\"") + text(kana) + "\"}";
  // Searched directly because result() gives 0 both for a scripted 0 and for no script at all, and
  // here the second case must return the real length.
  const auto scripted = state().results.find(__func__);
  const std::int32_t length =
      scripted != state().results.end() ? scripted->second : static_cast<std::int32_t>(output.size());
  // Copies all or nothing, terminator included. For the kana ab the output has 13 characters, so a
  // size of 13 leaves `out` untouched and 14 is enough. The returned length leaves out the
  // terminator, and a scripted length does not affect the copying.
  if (out && size > output.size()) std::memcpy(out, output.c_str(), output.size() + 1);
  return length;
}

FAKE_API std::int32_t vaxo_UserWordDicParser_toBinDic(const char* destination, const char* source) {
  record(__func__, {text(destination), text(source)});
  return result(__func__);
}
// Source comes first here, while vaxo_UserWordDicParser_toBinDic takes the destination first; the
// recorded arguments follow each function's own order.
FAKE_API std::int32_t vaxo_UserDicConverter_SymbolDicToEKeywordRepDic(const char* source, const char* destination) {
  record(__func__, {text(source), text(destination)});
  return result(__func__);
}

FAKE_API void* vaxo_TtsCallbackSink_new(void* function, void* userData) {
  record(__func__, {pointer(function), pointer(userData)});
  void* address = create(__func__, "TtsCallbackSink");
  if (address) {
    // Stored as a plain pointer; talk() casts it back to the callback's type before calling it.
    object(address)->sinkFunction = function;
    object(address)->sinkUserData = userData;
  }
  return address;
}
FAKE_API void vaxo_TtsCallbackSink_delete(void* p) {
  record(__func__, {pointer(p)});
  // Unlinks the sink from its talkers while object(p) can still find it. After destroy() the
  // lookup would give null and the talkers would keep a pointer to freed memory. A later talk with
  // steps then returns -3.
  for (auto& [address, o] : state().live) {
    if (o->sink == object(p)) o->sink = nullptr;
  }
  destroy(p, "TtsCallbackSink");
}
