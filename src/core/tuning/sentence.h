#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/accent_phrase.h"
#include "core/tuning/bos.h"
#include "core/tuning/eos.h"
#include "core/tuning/external_audio.h"
#include "core/tuning/immutable_list.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// One sentence. initialEos is the sentence-end type that the engine's analysis gave: set by the
// intermediate-language reader, kept by every edit (so the editor can return to it), never stored.
// A sentence may have no accent phrases.
class Sentence {
 public:
  Sentence() = default;
  Sentence(Bos bos, Eos eos, std::optional<EosEnum> initialEos, ImmutableList<AccentPhrase> accentList,
           ImmutableList<ExternalAudio> externalAudioList = {})
      : bos_(bos),
        eos_(std::move(eos)),
        initialEos_(initialEos),
        accentList_(std::move(accentList)),
        externalAudioList_(std::move(externalAudioList)) {}

  const Bos& bos() const { return bos_; }
  const Eos& eos() const { return eos_; }
  const std::optional<EosEnum>& initialEos() const { return initialEos_; }
  const ImmutableList<AccentPhrase>& accentList() const { return accentList_; }
  const ImmutableList<ExternalAudio>& externalAudioList() const { return externalAudioList_; }

  Sentence withBos(Bos bos) const;
  Sentence withEos(Eos eos) const;
  Sentence withInitialEos(std::optional<EosEnum> initialEos) const;
  Sentence withAccentList(ImmutableList<AccentPhrase> accentList) const;
  Sentence withExternalAudioList(ImmutableList<ExternalAudio> externalAudioList) const;

  bool operator==(const Sentence&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"accentList": [...]}: only the phrases (and through them the moras) are stored.
  nlohmann::ordered_json toJson() const;
  // "accentList" required; start (S, 0), end (F, empty, 0), no initialEos, no external audio.
  static Sentence fromJson(const nlohmann::ordered_json& json);

 private:
  Bos bos_;
  Eos eos_;
  std::optional<EosEnum> initialEos_;
  ImmutableList<AccentPhrase> accentList_;
  ImmutableList<ExternalAudio> externalAudioList_;
};

using SentenceList = ImmutableList<Sentence>;

}  // namespace tavrin
