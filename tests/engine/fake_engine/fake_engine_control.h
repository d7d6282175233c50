#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Script and inspection of the fake engine library. The fake exports the engine's vaxo_
// functions; tests link it directly for this control interface while the binding under test opens
// the same file by path (the loader hands back the one loaded copy).
namespace fake_engine {

// Back to defaults: every int result 0, no nulls, no scripts, counters cleared. Objects still
// alive stay counted as live.
void reset();

// The raw 32-bit value a vaxo_ function returns from now on (a length for the kana converter).
void setResult(const std::string& function, std::int32_t value);
// Constructors return null, text getters return null.
void setNull(const std::string& function, bool on = true);
// The text a getter returns (getLangDicVersion, getJson of either object).
void setText(const std::string& function, const std::string& text);

std::int64_t callCount(const std::string& function);
// Arguments of the latest call: texts as given, integers and doubles in decimal, pointers as
// their numeric address, a null pointer as "null".
std::vector<std::string> lastArgs(const std::string& function);

std::int64_t liveObjects();
std::int64_t createdObjects();
// Deletes of a pointer that is not a live object of that type (double or foreign deletes).
std::int64_t badDeletes();
// Analysis result blocks handed out and not given back.
std::int64_t liveAnalysisBlocks();

// Library configuration: whether the block arrived zero-filled, and whether the block given to
// vaxo_ttsLibraryInitialize was the same block, unchanged.
bool configArrivedZeroed();
bool configHandedBackUnchanged();

struct Sentence {
  std::optional<std::string> text;  // nullopt: a null text pointer
  std::int64_t offset = 0;
  std::int64_t size = 0;
};
// The block the next successful analyses return. countOverride replaces the sentence count that
// the block reports (negative counts, counts without elements).
void setAnalysis(std::vector<Sentence> sentences, std::vector<Sentence> highlights = {},
                 std::optional<std::int64_t> countOverride = std::nullopt);

// One event of a scripted talk call.
struct Step {
  std::int32_t event = 0;
  bool nullInfo = false;  // pass a null event information pointer
  // bufdone: bytes written into the lent buffer (clipped to what was lent) and the size reported;
  // a reported size larger than the loan is an oversize buffer.
  std::int64_t writeBytes = 0;
  std::optional<std::int64_t> reportSize = std::nullopt;
  bool foreignBuffer = false;  // bufdone reports a buffer pointer other than the one lent
  // marker: the count reported (default: one more than written since the loan); the entry is
  // written only when the count lies inside the loan.
  std::optional<std::int64_t> markerCount = std::nullopt;
  std::int32_t markerType = 1;
  const char* bookmarkId = nullptr;
  const char* phoneme = "a";
  std::int64_t audioSamplePos = 0;
};
// Called before each step with the step's index (a test sets the cancel flag here).
using StepHook = std::function<void(std::size_t step)>;
// What the fake does after the event function answered 1 or 2: stop like a real engine, or go on
// sending events like a careless one.
enum class AfterStop { halt, goOn };
void setTalkScript(std::vector<Step> steps, StepHook hook = {}, AfterStop afterStop = AfterStop::halt);
// What the event function answered, one per step sent.
std::vector<std::int32_t> talkAnswers();

}  // namespace fake_engine
