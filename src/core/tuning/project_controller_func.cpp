#include "core/tuning/project_controller_func.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "core/tuning/tuning_error.h"

namespace tavrin {

namespace {

const char* const kMismatch = "引数エラー";

}  // namespace

TuningData ProjectControllerFunc::updateNonJsonFields(const TuningData& fresh, const TuningData& stored) {
  const auto& freshList = fresh.sentenceList();
  const auto& storedList = stored.sentenceList();
  if (freshList.size() != storedList.size()) throw TuningError(kMismatch);
  std::vector<Sentence> sentences;
  sentences.reserve(freshList.size());
  for (std::size_t i = 0; i < freshList.size(); ++i) {
    sentences.push_back(updateNonJsonFields(freshList[i], storedList[i]));
  }
  return TuningData(std::move(sentences), ContentTypeEnum::imkana);
}

Sentence ProjectControllerFunc::updateNonJsonFields(const Sentence& fresh, const Sentence& stored) {
  const auto& freshList = fresh.accentList();
  const auto& storedList = stored.accentList();
  if (freshList.size() != storedList.size()) throw TuningError(kMismatch);
  std::vector<AccentPhrase> phrases;
  phrases.reserve(freshList.size());
  for (std::size_t i = 0; i < freshList.size(); ++i) {
    phrases.push_back(updateNonJsonFields(freshList[i], storedList[i]));
  }
  return fresh.withAccentList(std::move(phrases));
}

AccentPhrase ProjectControllerFunc::updateNonJsonFields(const AccentPhrase& fresh, const AccentPhrase& stored) {
  const auto& freshList = fresh.moraList();
  const auto& storedList = stored.moraList();
  if (freshList.size() != storedList.size()) throw TuningError(kMismatch);
  bool sameDevoicing = true;
  for (std::size_t i = 0; i < freshList.size(); ++i) {
    if (freshList[i].mora() != storedList[i].mora()) throw TuningError(kMismatch);
    sameDevoicing = sameDevoicing && freshList[i].devoice() == storedList[i].devoice();
  }
  // Each merged mora is the fresh kana and devoicing with the stored values: where the devoicing
  // agrees too, that is the stored mora itself, and the stored list is taken as it is.
  if (sameDevoicing) return fresh.withMoraList(storedList);
  std::vector<Mora> moras;
  moras.reserve(freshList.size());
  for (std::size_t i = 0; i < freshList.size(); ++i) moras.push_back(freshList[i].withParameterOf(storedList[i]));
  return fresh.withMoraList(std::move(moras));
}

}  // namespace tavrin
