#include "core/tuning/tuning_edit_data_extension.h"

#include <vector>

#include "core/tuning/serif_slider_parameter_func.h"

namespace tavrin {

namespace {

struct Limits {
  double lowest;
  double highest;
};

constexpr Limits kVolume{0.0, 2.0};
constexpr Limits kSpeed{0.5, 4.0};
constexpr Limits kPitch{0.5, 2.0};
constexpr Limits kEmph{0.0, 2.0};
constexpr Limits kStyle{0.0, 1.0};

class AbsoluteMoraBuilder {
 public:
  AbsoluteMoraBuilder(SerifSliderParameter line, FirstMoraNull firstMoraNull)
      : line_(std::move(line)), firstMoraNull_(firstMoraNull) {}

  Mora build(const Mora& mora) {
    const MoraParameter& p = mora.parameter();
    StyleWeightMap styles;
    for (const auto& [key, style] : line_.styles()) {
      const std::optional<double>* own = p.styles().find(key);
      styles.set(key, add(style.value(), own ? *own : std::nullopt, kStyle));
    }
    MoraParameter absolute(add(line_.volume(), p.volume(), kVolume), add(line_.speed(), p.speed(), kSpeed),
                           add(line_.pitch(), p.pitch(), kPitch), add(line_.emph(), p.emph(), kEmph),
                           std::move(styles));
    first_ = false;
    return mora.withParameter(std::move(absolute));
  }

 private:
  std::optional<double> add(double lineValue, std::optional<double> moraValue, Limits limits) const {
    if (!moraValue && (!first_ || firstMoraNull_ == FirstMoraNull::enabled)) return std::nullopt;
    const double sum = lineValue + moraValue.value_or(0.0);
    if (sum > limits.highest) return limits.highest;
    if (sum < limits.lowest) return limits.lowest;
    return sum;
  }

  SerifSliderParameter line_;
  FirstMoraNull firstMoraNull_;
  bool first_ = true;
};

}  // namespace

TuningData TuningEditDataExtension::getAbsTuningDataByCharacterSliderParameter(
    const TuningEditData& editData, const SerifSliderParameter& characterParameter, FirstMoraNull enableFirstMoraNull) {
  AbsoluteMoraBuilder builder(
      SerifSliderParameterFunc::toAddUpParameter(characterParameter, editData.sliderParameter()), enableFirstMoraNull);
  std::vector<Sentence> sentences;
  sentences.reserve(editData.internalTuning().sentenceList().size());
  for (const auto& sentence : editData.internalTuning().sentenceList()) {
    std::vector<AccentPhrase> phrases;
    phrases.reserve(sentence.accentList().size());
    for (const auto& phrase : sentence.accentList()) {
      std::vector<Mora> moras;
      moras.reserve(phrase.moraList().size());
      for (const auto& mora : phrase.moraList()) moras.push_back(builder.build(mora));
      phrases.push_back(phrase.withMoraList(std::move(moras)));
    }
    sentences.push_back(sentence.withAccentList(std::move(phrases)));
  }
  return TuningData(std::move(sentences), ContentTypeEnum::imkana);
}

}  // namespace tavrin
