#pragma once

#include <QWidget>
#include <functional>

#include "characters/character_tuning_controller.h"

namespace tavrin {

class MyIconTextButton;

// The fusion and illustration buttons under the name plate, 100 wide each. The fusion button names
// the fused voice, with a grey sparkle in front, once the character has one.
class CharacterEditButtons : public QWidget {
  Q_OBJECT
 public:
  CharacterEditButtons(CharacterTuningController& controller, std::function<void()> onFusion,
                       std::function<void()> onIllustChange, QWidget* parent = nullptr);

  MyIconTextButton* fusionButton() const { return fusion_; }
  MyIconTextButton* illustChangeButton() const { return illust_; }
  // The grey sparkle in front of the fusion button of a fused character.
  QWidget* fusionMark() const { return mark_; }

 private:
  void refreshFusion();

  CharacterTuningController& controller_;
  std::function<void()> onFusion_;
  Fusion shownFusion_;
  MyIconTextButton* fusion_;
  MyIconTextButton* illust_;
  QWidget* mark_;
};

}  // namespace tavrin
