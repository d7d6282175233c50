// Intermediate-language conversion of a long block (about 2,000 characters, 2,400 moras) both ways.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/interlanguage/tuning_data_from_json_converter.h"
#include "engine/interlanguage/tuning_data_to_json_converter.h"

namespace tavrin {
namespace {

TuningData longBlock() {
  std::vector<Sentence> sentences;
  for (int s = 0; s < 60; ++s) {
    std::vector<AccentPhrase> phrases;
    for (int k = 0; k < 10; ++k) {
      std::vector<Mora> moras;
      for (int m = 0; m < 4; ++m) {
        MoraParameter parameter;
        if (m == 0) parameter = parameter.withVolume(1.0 + k * 0.01).withPitch(0.95);
        if (m == 2 && k % 3 == 0) {
          StyleWeightMap styles;
          styles.set("喜び", 0.25);
          parameter = parameter.withStyles(styles);
        }
        moras.emplace_back("キョ", DevoiceTypeEnum::auto_, parameter);
      }
      const Pause pause = k == 9 ? Pause(PauseTypeEnum::eos, 0)
                                 : (k % 4 == 1 ? Pause(PauseTypeEnum::any, 250) : Pause(PauseTypeEnum::short_, 0));
      phrases.emplace_back(std::move(moras), 1, 2, pause, BoundTypeEnum::accentDown);
    }
    sentences.emplace_back(Bos(BosEnum::S, 0), Eos(EosEnum::F, {}, 800), EosEnum::F, std::move(phrases));
  }
  return TuningData(std::move(sentences));
}

void BM_WriteImKana(benchmark::State& state) {
  const TuningData tuning = longBlock();
  for (auto _ : state) {
    std::string text = TuningDataToJsonConverter().toJson(tuning).dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_WriteImKana)->Unit(benchmark::kMillisecond);

void BM_ReadImKana(benchmark::State& state) {
  const std::string text = TuningDataToJsonConverter().toJson(longBlock()).dump();
  for (auto _ : state) {
    auto document = nlohmann::ordered_json::parse(text);
    TuningData tuning = TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{});
    benchmark::DoNotOptimize(tuning);
  }
}
BENCHMARK(BM_ReadImKana)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
