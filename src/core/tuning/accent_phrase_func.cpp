/*
 * Edits one accent phrase by computing new accent positions, moras, pause or bound and building a
 * new record from them. Accents are stored as two 1-based positions and unfolded to one flag per
 * mora where an edit must know which moras are high. The standard regulation forces certain accent
 * shapes on clicks, splits and joins; otherwise the high run may start at any mora or be absent.
 */
#include "core/tuning/accent_phrase_func.h"

#include <stdexcept>

#include "core/tuning/accent_converter.h"
#include "core/tuning/internal/kana_text.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

namespace {

AccentPhrase withAccents(const AccentPhrase& phrase, int up, int down) {
  return phrase.withAccentUp(up).withAccentDown(down);
}

AccentPhrase withIndexes(ImmutableList<Mora> moras, AccentIndexes indexes, Pause pause, BoundTypeEnum bound) {
  return AccentPhrase(std::move(moras), indexes.accentUp, indexes.accentDown, pause, bound);
}

BoundTypeEnum boundTypeForPause(PauseTypeEnum type, int msec) {
  switch (type) {
    case PauseTypeEnum::short_:
      return BoundTypeEnum::phraseSimilar;
    case PauseTypeEnum::long_:
      return BoundTypeEnum::phraseUp;
    case PauseTypeEnum::any:
      // Only a pause of type any looks at its length: 300 ms gives phraseUp, 299 ms phraseSimilar
      // and 99 ms accentDown.
      if (msec >= 300) return BoundTypeEnum::phraseUp;
      if (msec >= 100) return BoundTypeEnum::phraseSimilar;
      return BoundTypeEnum::accentDown;
    case PauseTypeEnum::none:
    case PauseTypeEnum::breathing:
    case PauseTypeEnum::eos:
      break;
  }
  return BoundTypeEnum::accentDown;
}

}  // namespace

std::vector<bool> AccentPhraseFunc::toAccentPatternData(const AccentPhrase& phrase) {
  const int up = phrase.accentUp();
  const int down = phrase.accentDown();
  std::vector<bool> pattern(phrase.moraList().size());
  for (std::size_t index = 0; index < pattern.size(); ++index) {
    const int i = static_cast<int>(index);
    // Positions are 1-based and i is 0-based, so the run covers indexes up - 1 to down - 1. Up 2
    // and down 3 over five moras give low, high, high, low, low; down 0 lets the run reach the
    // end.
    pattern[index] = up > 0 && i >= up - 1 && (down == 0 || i < down);
  }
  return pattern;
}

std::optional<AccentPhrase> AccentPhraseFunc::tryEditAccentPattern(const AccentPhrase& phrase,
                                                                   std::optional<int> moraIndex,
                                                                   PatternRegulationEnum regulation) {
  if (!moraIndex) return std::nullopt;
  const std::vector<bool> pattern = toAccentPatternData(phrase);
  const int n = static_cast<int>(pattern.size());
  const int i = *moraIndex;
  if (i < 0 || i >= n) return std::nullopt;

  const int up = phrase.accentUp();
  const int down = phrase.accentDown();
  const bool high = pattern[static_cast<std::size_t>(i)];
  // Falling at the clicked low mora, or never when it is the last one.
  const int fallAtClick = i + 1 < n ? i + 1 : 0;

  if (regulation == PatternRegulationEnum::standard) {
    // The standard rules leave a phrase of one mora as it is, whichever state it is in.
    if (n == 1) return phrase;
    // Clicking a high mora lowers it. The first two moras are kept different, so lowering index 0
    // raises the rest and lowering index 1 leaves only the first high. Further on the run ends
    // just before the click: index 3 gives down 3, whose last high index is 2.
    if (high) {
      if (i == 0) return withAccents(phrase, 2, 0);
      if (i == 1) return withAccents(phrase, 1, 1);
      return withAccents(phrase, up, i);
    }
    if (i == 0) return withAccents(phrase, 1, 1);
    // Raising a later mora also raises those between it and the second one: index 2 of five gives
    // up 2, down 3.
    return withAccents(phrase, 2, fallAtClick);
  }

  if (!high) {
    // A low mora before the run becomes its new start while the end stays: up 3, down 4 and a
    // click on index 0 give up 1, down 4. A low mora after the run stretches it to the click
    // instead.
    if (up == 0 || i < up - 1) return withAccents(phrase, i + 1, down);
    return withAccents(phrase, up, fallAtClick);
  }
  // Clicking the run's first mora clears the whole run; clicking further inside ends it just
  // before the click.
  if (i == up - 1) return withAccents(phrase, 0, 0);
  return withAccents(phrase, up, i);
}

std::pair<AccentPhrase, AccentPhrase> AccentPhraseFunc::split(const AccentPhrase& phrase, int splitIndex,
                                                              PatternRegulationEnum regulation) {
  const auto& moras = phrase.moraList();
  const int n = static_cast<int>(moras.size());
  // Both halves must receive at least one mora, so a phrase of one mora cannot be split.
  if (splitIndex < 0 || splitIndex >= n - 1) throw std::out_of_range("split index out of range");
  const std::vector<bool> pattern = toAccentPatternData(phrase);
  const auto cut = pattern.begin() + splitIndex + 1;

  std::vector<Mora> all = moras.toVector();
  ImmutableList<Mora> firstMoras(std::vector<Mora>(all.begin(), all.begin() + splitIndex + 1));
  ImmutableList<Mora> secondMoras(std::vector<Mora>(all.begin() + splitIndex + 1, all.end()));

  // Each half counts positions from its own first mora. Splitting up 2, down 3 at index 2 gives
  // the first half low, high, high, hence up 2, down 0: the old fall now lies at the seam.
  AccentIndexes firstIndexes =
      AccentConverter::accentPatternDataToAccentIndexes(std::vector<bool>(pattern.begin(), cut));
  AccentIndexes secondIndexes;
  if (regulation == PatternRegulationEnum::standard) {
    if (firstMoras.size() == 1) firstIndexes = {1, 0};
    // Under the standard rules the second half ignores the old pattern: it starts high and falls
    // after its first mora, or has no fall when it holds just one.
    secondIndexes = {1, secondMoras.size() >= 2 ? 1 : 0};
  } else {
    secondIndexes = AccentConverter::accentPatternDataToAccentIndexes(std::vector<bool>(cut, pattern.end()));
  }
  return {withIndexes(std::move(firstMoras), firstIndexes, Pause(), BoundTypeEnum::accentDown),
          withIndexes(std::move(secondMoras), secondIndexes, phrase.pause(), phrase.boundType())};
}

AccentPhrase AccentPhraseFunc::join(const AccentPhrase& phrase, const AccentPhrase& next,
                                    PatternRegulationEnum regulation) {
  const int a = static_cast<int>(phrase.moraList().size());
  int up = phrase.accentUp();
  // The next phrase's positions shift by the first phrase's length: up 2 after three moras becomes
  // 5. They count only where the first phrase has 0, since one phrase holds a single high run.
  if (up == 0 && next.accentUp() != 0) up = a + next.accentUp();
  int down = phrase.accentDown();
  if (down == 0 && next.accentDown() != 0) down = a + next.accentDown();
  // The first phrase stays high to its end and the next is all low: the fall comes at the seam.
  if (phrase.accentUp() != 0 && phrase.accentDown() == 0 && next.accentUp() == 0 && next.accentDown() == 0) down = a;
  // A first phrase of one mora overrides whatever was computed above, so the joined phrase is high
  // on its first mora only.
  if (regulation == PatternRegulationEnum::standard && a == 1) {
    up = 1;
    down = 1;
  }
  std::vector<Mora> moras = phrase.moraList().toVector();
  for (const auto& mora : next.moraList()) moras.push_back(mora);
  return AccentPhrase(std::move(moras), up, down, next.pause(), next.boundType());
}

AccentPhrase AccentPhraseFunc::setPause(const AccentPhrase& phrase, PauseTypeEnum type, std::optional<int> msec) {
  const int length = msec.value_or(0);
  // The bound is derived from the same length as the pause, so a type any without a length counts
  // as 0 ms and gives accentDown.
  return phrase.withPause(Pause(type, length)).withBoundType(boundTypeForPause(type, length));
}

AccentPhrase AccentPhraseFunc::setYomi(const AccentPhrase& phrase, std::string_view yomi) {
  auto decoded = tuning_detail::decodeUtf8(yomi);
  // This check precedes the conversion because a blank reading converts to an empty list and would
  // otherwise get the parse message. A reading that fails to decode skips it and gets the parse
  // message below.
  if (decoded && tuning_detail::withoutSpaces(*decoded).empty()) throw TuningError("空文字です。");
  auto converted = AccentConverter::yomiToMoraList(yomi);
  if (!converted || converted->empty()) throw TuningError("解析できません");

  std::vector<Mora> moras = std::move(*converted);
  const auto& old = phrase.moraList();
  // Parameters are matched by position, not by kana. Added moras keep their empty ones, and those
  // of dropped moras are lost.
  for (std::size_t i = 0; i < moras.size() && i < old.size(); ++i) {
    moras[i] = moras[i].withParameter(old[i].parameter());
  }
  const int n = static_cast<int>(moras.size());
  // Each position is reset on its own: up 2, down 5 cut to three moras becomes up 2, down 0, high
  // from the second mora to the end.
  const int up = phrase.accentUp() > n ? 0 : phrase.accentUp();
  const int down = phrase.accentDown() > n ? 0 : phrase.accentDown();
  return AccentPhrase(std::move(moras), up, down, phrase.pause(), phrase.boundType());
}

}  // namespace tavrin
