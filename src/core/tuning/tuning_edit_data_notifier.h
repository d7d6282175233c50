#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tuning/accent_phrase.h"
#include "core/tuning/mora.h"
#include "core/tuning/mora_parameter.h"
#include "core/tuning/sentence.h"
#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"
#include "core/tuning/tuning_edit_data.h"
#include "core/tuning/tuning_enums.h"
#include "platform/cell.h"

namespace tavrin {

// How per-mora values are edited, as the tuning settings choose it. With accentPhrase, joining two
// phrases lets the joined phrase carry on with the first phrase's values.
enum class JoinParameterUnit { mora, accentPhrase };

// The observable cell holding one tuning under edit, and the only way to change it. Every operation
// rebuilds the path from the changed element up to the root, shares every other record with the
// previous value, stores the new value and notifies watchers synchronously, once. An operation that
// fails throws before storing, so the value stays as it was and nobody is notified. Values are stored
// exactly as given: limits and steps belong to the controls.
//
// UI thread only.
class TuningEditDataNotifier {
 public:
  explicit TuningEditDataNotifier(TuningEditData initial);
  TuningEditDataNotifier(const TuningEditDataNotifier&) = delete;
  TuningEditDataNotifier& operator=(const TuningEditDataNotifier&) = delete;

  // The cell's read side, shaped like a Cell so that derived cells can take the notifier as a source.
  const TuningEditData& get() const { return cell_.get(); }
  Signal<TuningEditData>& changed() { return cell_.changed(); }
  void watch(QObject* owner, Cell<TuningEditData>::Watcher watcher) { cell_.watch(owner, std::move(watcher)); }
  [[nodiscard]] Subscription listen(Cell<TuningEditData>::Watcher watcher) { return cell_.listen(std::move(watcher)); }

  // Replaces the parts given; always notifies once, also when nothing is given.
  void init(std::optional<TuningData> internalTuning = std::nullopt,
            std::optional<SerifSliderParameter> sliderParameter = std::nullopt);

  // Structure edits. A sentence index that names no sentence throws TuningError
  // "存在しない文を指定しています。"; other bad indexes throw as documented per operation.
  void setAccent(int sentenceIndex, int accentIndex, int accentUp, int accentDown);
  void splitAccent(int sentenceIndex, int accentIndex, int splitIndex, PatternRegulationEnum regulation);
  // Joins the phrase with the next; the last phrase throws TuningError "未対応です。".
  void jointAccent(int sentenceIndex, int accentIndex, JoinParameterUnit unit, PatternRegulationEnum regulation);
  // Removes the phrase; the last phrase left then ends the sentence (pause eos, 0 ms).
  void deleteAccent(int sentenceIndex, int accentIndex);
  void setPause(int sentenceIndex, int accentIndex, PauseTypeEnum type, std::optional<int> msec = std::nullopt);
  void setBosPause(int sentenceIndex, int msec);
  void setEosPause(int sentenceIndex, int msec);
  void setEos(int sentenceIndex, std::optional<EosEnum> eosType);
  // 0: the reading was empty (nothing changed); 1: replaced; -1: the reading cannot be used (nothing
  // changed). Bad indexes still throw.
  int setYomi(int sentenceIndex, int accentIndex, std::string_view yomi);
  void setDevoice(int sentenceIndex, int accentIndex, int moraIndex, std::optional<DevoiceTypeEnum> devoice);

  // Per-mora values; an absent value makes the field absent. Bad phrase or mora indexes throw
  // TuningError "存在しないアクセント句を指定しています。" / "存在しないモーラを指定しています。".
  void setVolume(std::optional<double> value, int sentenceIndex, int accentIndex, int moraIndex);
  void setSpeed(std::optional<double> value, int sentenceIndex, int accentIndex, int moraIndex);
  void setPitch(std::optional<double> value, int sentenceIndex, int accentIndex, int moraIndex);
  void setEmph(std::optional<double> value, int sentenceIndex, int accentIndex, int moraIndex);
  // An absent value keeps the key with no value.
  void setStyle(const std::string& styleKey, std::optional<double> value, int sentenceIndex, int accentIndex,
                int moraIndex);

  // Whole-line values; the tuning stays untouched.
  void setVolumeBar(double value);
  void setSpeedBar(double value);
  void setPitchBar(double value);
  void setEmphBar(double value);
  // The style must exist (TuningError otherwise); it keeps its display name.
  void setStyleBar(const std::string& styleKey, double value);

  // Clears one kind of per-mora value in every mora and sentence end. For style without a styleId
  // every key stays with no value; with a styleId that key is set to no value (added if missing).
  // Stores and notifies once per sentence.
  void clearParameter(MoraParameterType type, const std::optional<std::string>& styleId = std::nullopt);

 private:
  const Sentence& getSentence(int sentenceIndex) const;
  void setSentence(int sentenceIndex, Sentence sentence);
  void sentenceList(SentenceList sentenceList);
  void internalTuning(TuningData internalTuning);
  const ImmutableList<AccentPhrase>& getAccentPhraseList(int sentenceIndex) const;
  void setAccentPhraseList(int sentenceIndex, ImmutableList<AccentPhrase> accentList);
  void setAccentPhrase(int sentenceIndex, int accentIndex, AccentPhrase phrase);
  const ImmutableList<Mora>& getMoraList(int sentenceIndex, int accentIndex) const;
  void setMoraList(int sentenceIndex, int accentIndex, ImmutableList<Mora> moraList);
  void setMora(int sentenceIndex, int accentIndex, int moraIndex, Mora mora);
  const MoraParameter& getParameter(int sentenceIndex, int accentIndex, int moraIndex) const;
  void setParameter(int sentenceIndex, int accentIndex, int moraIndex, MoraParameter parameter);
  const SerifSliderParameter& sliderParameter() const;
  void sliderParameter(SerifSliderParameter sliderParameter);
  void clearSentenceParameter(MoraParameterType type, int sentenceIndex, const std::optional<std::string>& styleId);

  // Checks the indexes of a per-mora value operation.
  void checkMoraIndexes(int sentenceIndex, int accentIndex, int moraIndex) const;

  Cell<TuningEditData> cell_;
};

}  // namespace tavrin
