#include "characters/character_summary.h"

#include "characters/character_pane_texts.h"

namespace tavrin {

namespace {
QString line(const QString& label, double value) {
  return label + QStringLiteral(" : ") + QString::number(value, 'f', 2);
}
}  // namespace

CharacterSummary CharacterSummary::of(const Character& character, bool japanese) {
  const VoiceTuning& tuning = character.tuning();
  CharacterSummary summary;
  summary.volume = line(CharacterPaneTexts::text(CharacterPaneText::volume, japanese), tuning.volume());
  summary.speed = line(CharacterPaneTexts::text(CharacterPaneText::speed, japanese), tuning.speed());
  summary.pitch = line(CharacterPaneTexts::text(CharacterPaneText::pitch, japanese), tuning.pitch());
  summary.emphasis = line(CharacterPaneTexts::text(CharacterPaneText::emphasis, japanese), tuning.emph());
  for (const auto& style : tuning.styles()) {
    summary.styles.push_back(line(QString::fromStdString(style.name()), style.value()));
  }
  return summary;
}

}  // namespace tavrin
