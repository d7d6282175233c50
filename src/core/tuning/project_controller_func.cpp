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
  std::vector<Mora> moras;
  moras.reserve(freshList.size());
  for (std::size_t i = 0; i < freshList.size(); ++i) {
    if (freshList[i].mora() != storedList[i].mora()) throw TuningError(kMismatch);
    moras.push_back(freshList[i].withParameter(storedList[i].parameter()));
  }
  return fresh.withMoraList(std::move(moras));
}

}  // namespace tavrin
