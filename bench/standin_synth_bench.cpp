// Speed of the stand-in engine's speech: real-time factor of synthesis and time from the talk call
// to the first filled buffer, for one sentence of 40 characters
// (今日は良い天気なので、駅前の大きな公園まで友達と一緒にゆっくり散歩に行きました。).
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "synth/imkana_reader.h"
#include "synth/sink_event_writer.h"
#include "synth/synthesizer.h"

namespace {

using Json = nlohmann::ordered_json;

struct Phrase {
  std::vector<const char*> moras;
  int up, down;
  const char* pause;
};

std::string sentence40() {
  const Phrase phrases[] = {
      {{"キョ", "ー", "ワ"}, 1, 1, ""},
      {{"ヨ", "イ"}, 1, 1, ""},
      {{"テ", "ン", "キ", "ナ", "ノ", "デ"}, 1, 1, "_1"},
      {{"エ", "キ", "マ", "エ", "ノ"}, 2, 0, ""},
      {{"オ", "ー", "キ", "ナ"}, 1, 1, ""},
      {{"コ", "ー", "エ", "ン", "マ", "デ"}, 2, 0, ""},
      {{"ト", "モ", "ダ", "チ", "ト"}, 2, 0, ""},
      {{"イ", "ッ", "ショ", "ニ"}, 2, 0, ""},
      {{"ユ", "ッ", "ク", "リ"}, 3, 3, ""},
      {{"サ", "ン", "ポ", "ニ"}, 2, 0, ""},
      {{"イ", "キ", "マ", "シ", "タ"}, 2, 4, "eos"},
  };
  Json timeline = Json::array(), accents = Json::array();
  for (const auto& p : phrases) {
    accents.push_back({{"begin", timeline.size()}, {"accentUp", p.up}, {"accentDown", p.down}, {"bound", "|0"}});
    for (const char* m : p.moras) timeline.push_back({{"type", "mora"}, {"mora", m}, {"devoice", "auto"}});
    if (*p.pause) timeline.push_back({{"type", "pause"}, {"pause", p.pause}});
  }
  Json s{{"bos", "S"}, {"eos", "F"}, {"timeline", timeline}, {"accents", accents}, {"controls", Json::array()}};
  Json doc{{"header", {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", "plain"}}},
           {"body", {{"sentences", Json::array({s})}}}};
  return doc.dump();
}

standin::VoiceParameters voice() { return standin::VoiceParameters{}.withBasePitchHz(210); }

standin::SynthSettings settings() {
  return standin::SynthSettings{}.withLipsyncMarkers(true).withBookmarkMarkers(true).withEosPauseMs(0);
}

struct Counting : standin::SynthOutput {
  size_t samples = 0;
  bool audio(std::span<const int16_t> s) override {
    samples += s.size();
    return true;
  }
  bool marker(const standin::SynthMarker&) override { return true; }
  bool unitDone() override { return true; }
};

// Counter "rtf": seconds of computing per second of speech.
void BM_SynthesisRealTimeFactor(benchmark::State& state) {
  const auto read = standin::ImKanaReader::read(sentence40());
  double audioSeconds = 0;
  for (auto _ : state) {
    Counting out;
    standin::Synthesizer synth(voice(), settings(), {});
    synth.speak(read.utterance, out);
    audioSeconds += static_cast<double>(out.samples) / 22050.0;
  }
  state.counters["rtf"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["speech_s"] = audioSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SynthesisRealTimeFactor)->Unit(benchmark::kMillisecond);

// From the talk (document in, sink events out, with the editor's buffer sizes) to the first
// bufdone; the handler then cancels, as a stop would.
struct FirstBuffer {
  std::chrono::steady_clock::time_point start, firstDone;
  bool done = false;
  static int32_t handle(void* user, vaxo_OutEvent* e) {
    auto* self = static_cast<FirstBuffer*>(user);
    switch (e->id) {
      case VAXO_EVENT_BUFREQ:
        e->info->audioBufferSize = 131072;
        e->info->markerCount = 8192;
        e->info->audioBuffer = std::calloc(131072, 1);
        e->info->markers = static_cast<vaxo_MarkerInfo*>(std::calloc(8192, sizeof(vaxo_MarkerInfo)));
        return 0;
      case VAXO_EVENT_BUFDONE:
        self->firstDone = std::chrono::steady_clock::now();
        self->done = true;
        std::free(e->info->audioBuffer);
        std::free(e->info->markers);
        return 1;
      default:
        return 0;
    }
  }
};

void BM_TimeToFirstBufdone(benchmark::State& state) {
  const std::string doc = sentence40();
  for (auto _ : state) {
    FirstBuffer fb;
    fb.start = std::chrono::steady_clock::now();
    const auto read = standin::ImKanaReader::read(doc);
    standin::SinkEventWriter writer(&FirstBuffer::handle, &fb);
    standin::Synthesizer synth(voice(), settings(), {});
    if (writer.begin()) synth.speak(read.utterance, writer);
    if (!fb.done) {
      state.SkipWithError("no buffer came back");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(fb.firstDone - fb.start).count());
  }
}
BENCHMARK(BM_TimeToFirstBufdone)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
