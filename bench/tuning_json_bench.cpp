// Reading and writing the stored JSON of a tuning with 10,000 moras (100 sentences of 10 phrases of
// 10 moras; every third mora has values and a style weight).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/tuning/tuning_data.h"

namespace {

using tavrin::AccentPhrase;
using tavrin::Mora;
using tavrin::MoraParameter;
using tavrin::Sentence;
using tavrin::TuningData;

TuningData makeTuning() {
  std::vector<Sentence> sentences;
  int count = 0;
  for (int s = 0; s < 100; ++s) {
    std::vector<AccentPhrase> phrases;
    for (int p = 0; p < 10; ++p) {
      std::vector<Mora> moras;
      for (int m = 0; m < 10; ++m, ++count) {
        MoraParameter parameter;
        if (count % 3 == 0) {
          parameter = MoraParameter(0.1, 0.05, std::nullopt, 1.2, tavrin::StyleWeightMap{{"style-1", 0.25}});
        }
        moras.emplace_back("キョ", tavrin::DevoiceTypeEnum::auto_, parameter);
      }
      phrases.emplace_back(std::move(moras), 1, 2);
    }
    sentences.emplace_back(tavrin::Bos(), tavrin::Eos(), std::nullopt, std::move(phrases));
  }
  return TuningData(std::move(sentences));
}

void BM_WriteTuningJson(benchmark::State& state) {
  const TuningData tuning = makeTuning();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = tuning.toJson().dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteTuningJson)->Unit(benchmark::kMillisecond);

void BM_ReadTuningJson(benchmark::State& state) {
  const std::string text = makeTuning().toJson().dump();
  for (auto _ : state) {
    TuningData read = TuningData::fromJson(nlohmann::ordered_json::parse(text));
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadTuningJson)->Unit(benchmark::kMillisecond);

}  // namespace
