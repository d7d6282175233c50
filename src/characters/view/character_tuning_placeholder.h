#pragma once

#include <QWidget>

#include "characters/view/character_pane_services.h"

namespace tavrin {

class TooltipIconButton;

// Stands where the character tuning panel goes until it is part of the editor: the selected
// character's tile, a note and a close button that returns to the summary.
class CharacterTuningPlaceholder : public QWidget {
  Q_OBJECT
 public:
  explicit CharacterTuningPlaceholder(const CharacterPaneServices& services, QWidget* parent = nullptr);

  TooltipIconButton* closeButton() const { return close_; }

 private:
  void build();

  const CharacterPaneServices& services_;
  QWidget* tile_ = nullptr;
  TooltipIconButton* close_;
};

}  // namespace tavrin
