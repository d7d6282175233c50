#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/sentence.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// The tuning of one text block: its sentences in text order (possibly none).
//
// The stored JSON keeps only each mora's text and values; everything else (accents, bounds, pauses,
// devoicing, sentence starts and ends, external audio) comes back as defaults and is restored by
// merging into a fresh analysis of the same text (ProjectControllerFunc::updateNonJsonFields).
class TuningData {
 public:
  TuningData() = default;
  explicit TuningData(SentenceList sentenceList, ContentTypeEnum contentType = ContentTypeEnum::imkana)
      : contentType_(contentType), sentenceList_(std::move(sentenceList)) {}

  ContentTypeEnum contentType() const { return contentType_; }
  const SentenceList& sentenceList() const { return sentenceList_; }

  TuningData withContentType(ContentTypeEnum contentType) const { return TuningData(sentenceList_, contentType); }
  TuningData withSentenceList(SentenceList sentenceList) const {
    return TuningData(std::move(sentenceList), contentType_);
  }

  bool operator==(const TuningData&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"sentenceList": [...]}.
  nlohmann::ordered_json toJson() const;
  // "sentenceList" absent or null gives no sentences. Throws TuningJsonError on a wrong kind.
  static TuningData fromJson(const nlohmann::ordered_json& json);

 private:
  ContentTypeEnum contentType_ = ContentTypeEnum::imkana;
  SentenceList sentenceList_;
};

}  // namespace tavrin

template <>
struct std::hash<tavrin::TuningData> {
  std::size_t operator()(const tavrin::TuningData& value) const { return value.hash(); }
};
