#pragma once

#include <QWidget>
#include <functional>

#include "characters/character_tuning_controller.h"
#include "characters/illust_icons.h"

namespace tavrin {

class MyIconTextButton;

// The fusion and illustration buttons under the name plate, 100 wide each; their texts turn orange
// and blue under the pointer. The fusion button shows the fused voice's icon and name, with a grey
// sparkle in front, once the character has one.
class CharacterEditButtons : public QWidget {
  Q_OBJECT
 public:
  CharacterEditButtons(CharacterTuningController& controller, const IllustIcons& icons, std::function<void()> onFusion,
                       std::function<void()> onIllustChange, QWidget* parent = nullptr);

  MyIconTextButton* fusionButton() const { return fusion_; }
  MyIconTextButton* illustChangeButton() const { return illust_; }
  // The grey sparkle in front of the fusion button of a fused character.
  QWidget* fusionMark() const { return mark_; }

 private:
  void refreshFusion();

  CharacterTuningController& controller_;
  const IllustIcons& icons_;
  std::function<void()> onFusion_;
  Fusion shownFusion_;
  MyIconTextButton* fusion_;
  MyIconTextButton* illust_;
  QWidget* mark_;
};

}  // namespace tavrin
