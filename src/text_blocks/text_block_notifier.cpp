/*
 * Turns a block's text into tuning held as differences and keeps the undo and redo steps that go
 * with it. Changes of tuning, sliders, character or tick end in setState, which stores the new
 * block and then publishes the edit; a null context_ means released and closes that path. Analysis
 * runs from reanalyze or an initTuning call into analyse, which waits for the engine, subtracts a
 * baseline and calls setTuning. currentAnalyzedText_ records which text the tuning belongs to, so
 * analyse and restore both have to update it.
 */
#include "text_blocks/text_block_notifier.h"

#include <exception>
#include <vector>

#include "core/app_type.h"
#include "core/environment.h"
#include "core/tuning/accent_phrase_func.h"
#include "core/tuning/serif_slider_parameter_func.h"
#include "core/tuning/serif_styles_func.h"
#include "core/tuning/tuning_error.h"
#include "voice/character/voice_tuning_func.h"

namespace tavrin {

namespace {

class SilentLog : public LogSink {
 public:
  void write(Level, const std::string&) override {}
};

// Stand-by notifiers have no context to borrow a log from, yet their history needs one to refer
// to; a static one lives until the program ends.
LogSink& silentLog() {
  static SilentLog log;
  return log;
}

// An absent value stays absent, so a parameter the analysis left unset does not become minus the
// baseline.
std::optional<double> minus(const std::optional<double>& value, double baseline) {
  if (!value) return std::nullopt;
  return *value - baseline;
}

// The analysis with every per-mora value turned into a difference from `baseline`.
TuningData toDifferences(const TuningData& analysed, const SerifSliderParameter& baseline) {
  std::vector<Sentence> sentences;
  sentences.reserve(analysed.sentenceList().size());
  for (const auto& sentence : analysed.sentenceList()) {
    std::vector<AccentPhrase> phrases;
    phrases.reserve(sentence.accentList().size());
    for (const auto& phrase : sentence.accentList()) {
      std::vector<Mora> moras;
      moras.reserve(phrase.moraList().size());
      for (const auto& mora : phrase.moraList()) {
        const MoraParameter& p = mora.parameter();
        StyleWeightMap styles;
        for (const auto& [styleKey, value] : p.styles()) {
          // A style the baseline lacks counts as 0.0, so its analysed value is stored unchanged.
          const SerifStyle* base = baseline.styles().find(styleKey);
          styles.set(styleKey, minus(value, base ? base->value() : 0.0));
        }
        // With a baseline volume of 1.0, an analysed 1.3 is kept as 0.3 and an exact 1.0 as 0.0.
        moras.push_back(mora.withParameter(
            MoraParameter(minus(p.volume(), baseline.volume()), minus(p.speed(), baseline.speed()),
                          minus(p.pitch(), baseline.pitch()), minus(p.emph(), baseline.emph()), std::move(styles))));
      }
      phrases.push_back(phrase.withMoraList(std::move(moras)));
    }
    sentences.push_back(sentence.withAccentList(std::move(phrases)));
  }
  return TuningData(std::move(sentences), ContentTypeEnum::imkana);
}

}  // namespace

// The given text counts as analysed from the start, so the first reanalyze acts only on a text
// edited since or on an empty tuning. currentAnalyzedText_ reads cell_ and must stay declared
// after it, because members are initialised in declaration order.
TextBlockNotifier::TextBlockNotifier(int key, TextBlock block, TextBlockContext& context)
    : key_(key),
      context_(&context),
      cell_(std::move(block)),
      currentAnalyzedText_(cell_.get().text()),
      history_(context.maxUndoHistoryCount ? context.maxUndoHistoryCount() : 20, context.log) {}

TextBlockNotifier::TextBlockNotifier(Standby) : key_(-1), context_(nullptr), history_(20, silentLog()) {}

std::shared_ptr<TextBlockNotifier> TextBlockNotifier::standby() {
  // The constructor is private and so out of reach for make_shared, hence the plain new.
  return std::shared_ptr<TextBlockNotifier>(new TextBlockNotifier(Standby{}));
}

void TextBlockNotifier::release() {
  if (isReleased()) return;
  // Cleared before the cell is set, so a watcher that answers the empty block with a write is
  // already ignored.
  context_ = nullptr;
  cell_.set(TextBlock());
}

void TextBlockNotifier::setState(TextBlock block, std::optional<int> sentenceIndex) {
  if (isReleased()) return;
  // The cell changes before the edit is published, so a receiver of the edit reads the new block.
  cell_.set(std::move(block));
  if (context_->publishEdit) context_->publishEdit(TextBlockEdit{key_, sentenceIndex});
}

QCoro::Task<void> TextBlockNotifier::reanalyze() {
  if (isReleased()) co_return;
  // Keeps the notifier alive across the wait even if the store drops it meanwhile. When no shared
  // pointer owns it, lock gives null instead of throwing.
  const auto self = weak_from_this().lock();
  const std::string text = state().text();
  const bool hasTuning = !state().diffInternalTuning().sentenceList().empty();
  // An unchanged text is left alone if it has a tuning or is empty. An unchanged, non-empty text
  // with an empty tuning goes on to the analysis, without a history entry.
  if (text == currentAnalyzedText_ && (hasTuning || text.empty())) co_return;
  context_->log.debug("● テキストブロックの再解析を行います。");
  // The block already reads the new text while tuning and sliders still belong to the old one, so
  // the old text is passed in. If the engine then fails, currentAnalyzedText_ keeps the old text
  // and the next call tries again.
  if (text != currentAnalyzedText_) saveHistory(currentAnalyzedText_);
  co_await analyse();
}

QCoro::Task<void> TextBlockNotifier::initTuningDetail() {
  const auto self = weak_from_this().lock();
  co_await analyse();
}

QCoro::Task<void> TextBlockNotifier::initTuningAll() {
  if (isReleased()) co_return;
  const auto self = weak_from_this().lock();
  const SerifSliderParameter& slider = state().diffSliderParameter();
  // Has to come before analyse, which takes the sliders into its baseline.
  setSliderParameter(SerifSliderParameter(0.0, 0.0, 0.0, 0.0, SerifStylesFunc::toInitStyles(slider.styles())));
  co_await analyse();
}

QCoro::Task<void> TextBlockNotifier::analyse() {
  if (isReleased()) co_return;
  // Character and text are copied because the block can be edited or released during the wait.
  const Character character = context_->characters.characterProvider(state().characterKey())->value();
  const std::string text = state().text();
  const std::optional<TuningData> analysed = co_await context_->engine.textToTuningData(character, text);
  // The block may have gone while the engine worked.
  if (isReleased()) co_return;
  if (!analysed) context_->log.info("Analysis result is not exist.");
  // The text that was sent, not the one the block has now: an edit made during the wait still
  // differs, and the next reanalyze picks it up.
  currentAnalyzedText_ = text;

  // Looked up anew, since the block's character or the map may have changed during the wait. The
  // empty tuning stored on a miss lets a later reanalyze try a non-empty text again.
  const Character* current = context_->characters.characterMap().find(state().characterKey());
  if (!current) {
    context_->log.debug("テキストブロックに割り当てられたキャラクターの取得に失敗しました");
    setTuning(TuningData());
    co_return;
  }
  const SerifSliderParameter baseline =
      Environment::appType() == AppType::tavrin
          ? SerifSliderParameterFunc::toAddUpParameter(VoiceTuningFunc::toSerifSliderParameter(current->tuning()),
                                                       state().diffSliderParameter())
          : SerifSliderParameter(1.0, 1.0, 1.0, 1.0);
  TuningData differences = toDifferences(analysed.value_or(TuningData()), baseline);
  // The old start may lie past the last phrase of the new tuning, so it goes back to 0 before the
  // tuning is swapped.
  if (context_->tuningPane) context_->tuningPane->setPlaybackStartPosition(0);
  setTuning(std::move(differences));
}

void TextBlockNotifier::changeCharacter(const std::string& characterKey) {
  if (isReleased()) return;
  const Character character = context_->characters.characterProvider(characterKey)->value();
  const SerifStyleMap newStyles = SerifStylesFunc::toInitStyles(VoiceTuningFunc::toSerifStyles(character.tuning()));
  const SerifSliderParameter& slider = state().diffSliderParameter();
  setState(state()
               .withCharacterKey(characterKey)
               .withDiffSliderParameter(
                   slider.withStyles(SerifStylesFunc::toAddOnlyMissingStyles(slider.styles(), newStyles))));
  // History entries hold text, tuning and sliders but no character key, so an undo across this
  // change would put the former character's values on the new one.
  clearUndoHistory();
  clearRedoHistory();
}

void TextBlockNotifier::bulkDeletePause() {
  const std::size_t sentenceCount = state().diffInternalTuning().sentenceList().size();
  for (std::size_t i = 0; i < sentenceCount; ++i) {
    const std::size_t phraseCount = accentList(static_cast<int>(i)).size();
    for (std::size_t j = 0; j < phraseCount; ++j) {
      // Fetched again in each round: setAccentPhrase replaces the tuning, and a reference from an
      // earlier round would point into the old one.
      const AccentPhrase& phrase = accentList(static_cast<int>(i))[j];
      // Three phrases get none, none, eos; a single phrase gets eos.
      const PauseTypeEnum type = j + 1 == phraseCount ? PauseTypeEnum::eos : PauseTypeEnum::none;
      setAccentPhrase(static_cast<int>(i), static_cast<int>(j), AccentPhraseFunc::setPause(phrase, type, std::nullopt));
    }
  }
}

void TextBlockNotifier::setWriteOutCheckBoxStatus(bool value) { setState(state().withWriteOutCheckBoxStatus(value)); }

void TextBlockNotifier::setTuning(TuningData tuning) { setState(state().withDiffInternalTuning(std::move(tuning))); }

void TextBlockNotifier::setSliderParameter(SerifSliderParameter slider) {
  setState(state().withDiffSliderParameter(std::move(slider)));
}

void TextBlockNotifier::setSentenceList(SentenceList sentences) {
  setTuning(state().diffInternalTuning().withSentenceList(std::move(sentences)));
}

const Sentence& TextBlockNotifier::sentenceAt(int sentenceIndex) const {
  const SentenceList& sentences = state().diffInternalTuning().sentenceList();
  if (sentenceIndex < 0 || static_cast<std::size_t>(sentenceIndex) >= sentences.size()) {
    throw TuningError("存在しない文を指定しています。");
  }
  return sentences[static_cast<std::size_t>(sentenceIndex)];
}

const ImmutableList<AccentPhrase>& TextBlockNotifier::accentList(int sentenceIndex) const {
  return sentenceAt(sentenceIndex).accentList();
}

void TextBlockNotifier::setSentence(int sentenceIndex, Sentence sentence) {
  // Called only for its check, so that a bad index throws TuningError before withAt sees it.
  sentenceAt(sentenceIndex);
  const TuningData& tuning = state().diffInternalTuning();
  setState(state().withDiffInternalTuning(tuning.withSentenceList(
               tuning.sentenceList().withAt(static_cast<std::size_t>(sentenceIndex), std::move(sentence)))),
           sentenceIndex);
}

void TextBlockNotifier::setAccentList(int sentenceIndex, ImmutableList<AccentPhrase> accentList) {
  setSentence(sentenceIndex, sentenceAt(sentenceIndex).withAccentList(std::move(accentList)));
}

void TextBlockNotifier::setAccentPhrase(int sentenceIndex, int accentIndex, AccentPhrase phrase) {
  const ImmutableList<AccentPhrase>& phrases = accentList(sentenceIndex);
  // The cast below would wrap a negative index to a huge unsigned number; an index past the end is
  // left to withAt.
  if (accentIndex < 0) throw std::out_of_range("list index out of range");
  setAccentList(sentenceIndex, phrases.withAt(static_cast<std::size_t>(accentIndex), std::move(phrase)));
}

TextBlockHistoryEntry TextBlockNotifier::snapshot(std::optional<std::string> text) const {
  return TextBlockHistoryEntry{text ? std::move(*text) : state().text(), state().diffInternalTuning(),
                               state().diffSliderParameter()};
}

void TextBlockNotifier::saveHistory(std::optional<std::string> text) {
  if (isReleased()) return;
  if (!history_.save(snapshot(std::move(text)))) return;
  if (context_->tuningPane) context_->tuningPane->rebuildWidgets();
}

void TextBlockNotifier::undo() {
  if (isReleased() || history_.undoHistory().empty()) return;
  const int sentenceIndex = context_->tuningPane ? context_->tuningPane->currentSentenceIndex() : 0;
  // The present state is handed over so that redo can return to it. The check for an empty list
  // above is what allows entry to be dereferenced.
  const std::optional<TextBlockHistoryEntry> entry = history_.undo(snapshot());
  // Runs before restore, so that code reacting to the restored tuning does not meet a start
  // position beyond its end.
  keepPlaybackStartInside(entry->tuning, sentenceIndex);
  restore(*entry);
  if (context_->tuningPane) context_->tuningPane->rebuildWidgets();
}

void TextBlockNotifier::redo() {
  if (isReleased() || history_.redoHistory().empty()) return;
  const int sentenceIndex = context_->tuningPane ? context_->tuningPane->currentSentenceIndex() : 0;
  const std::optional<TextBlockHistoryEntry> entry = history_.redo(snapshot());
  keepPlaybackStartInside(entry->tuning, sentenceIndex);
  restore(*entry);
  if (context_->tuningPane) context_->tuningPane->rebuildWidgets();
}

void TextBlockNotifier::restore(const TextBlockHistoryEntry& entry) {
  // Only a changed text is written, so that undoing a tuning edit leaves the field's caret alone.
  const auto& controller = state().controller();
  if (controller->text() != entry.text) controller->setText(entry.text);
  setState(state().withDiffInternalTuning(entry.tuning).withDiffSliderParameter(entry.slider));
  // The restored text and tuning belong together, so reanalyze will not replace the restored
  // tuning unless it is empty.
  currentAnalyzedText_ = entry.text;
}

void TextBlockNotifier::keepPlaybackStartInside(const TuningData& restored, int sentenceIndex) {
  TuningPaneLink* pane = context_->tuningPane;
  if (!pane) return;
  try {
    const SentenceList& sentences = restored.sentenceList();
    // Tested left to right, so the sentence is indexed only once its index is known to be valid. A
    // start of 4 in a sentence of 3 phrases is outside, and so is 0 in a sentence without phrases.
    const bool outside = sentences.empty() || sentenceIndex < 0 ||
                         static_cast<std::size_t>(sentenceIndex) >= sentences.size() ||
                         static_cast<std::size_t>(pane->playbackStartPosition()) >=
                             sentences[static_cast<std::size_t>(sentenceIndex)].accentList().size();
    if (outside) pane->setPlaybackStartPosition(0);
  } catch (const std::exception& error) {
    // An error here is only logged, and the undo or redo carries on with its restore.
    context_->log.debug(std::string("チューニング画面操作中にエラーが発生しました。    \n") + error.what());
  }
}

void TextBlockNotifier::clearUndoHistory() {
  if (!isReleased()) history_.clearUndo();
}

void TextBlockNotifier::clearRedoHistory() {
  if (!isReleased()) history_.clearRedo();
}

}  // namespace tavrin
