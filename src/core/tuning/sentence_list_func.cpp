#include "core/tuning/sentence_list_func.h"

#include <stdexcept>

namespace tavrin {

namespace {

class RunningParameter {
 public:
  void take(const MoraParameter& parameter) {
    if (parameter.volume()) volume_ = parameter.volume();
    if (parameter.speed()) speed_ = parameter.speed();
    if (parameter.pitch()) pitch_ = parameter.pitch();
    if (parameter.emph()) emph_ = parameter.emph();
    for (const auto& [key, value] : parameter.styles()) {
      if (value) styles_.set(key, value);
    }
  }
  MoraParameter result() const { return MoraParameter(volume_, speed_, pitch_, emph_, styles_); }

 private:
  std::optional<double> volume_;
  std::optional<double> speed_;
  std::optional<double> pitch_;
  std::optional<double> emph_;
  StyleWeightMap styles_;
};

}  // namespace

MoraParameter SentenceListFunc::getRealMoraParam(const SentenceList& sentences, std::size_t n) {
  const Sentence& target = sentences.at(n);
  if (target.accentList().empty() || target.accentList()[0].moraList().empty()) {
    throw std::out_of_range("the sentence has no first mora");
  }
  RunningParameter running;
  for (std::size_t i = 0; i < n; ++i) {
    for (const auto& phrase : sentences[i].accentList()) {
      for (const auto& mora : phrase.moraList()) running.take(mora.parameter());
    }
  }
  running.take(target.accentList()[0].moraList()[0].parameter());
  return running.result();
}

}  // namespace tavrin
