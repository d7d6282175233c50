#pragma once

#include <QWidget>
#include <functional>

namespace tavrin {

class ExportAudioAllButtonController;
class MyIconTextButton;

// The app bar's "一括書き出し" button with its menu of two entries. It is enabled by the rule of its
// controller, worked out again on every `rebuild`, which its owner calls when the blocks, their
// characters or the loaded voice dictionaries change.
class ExportAudioAllButton : public QWidget {
  Q_OBJECT
 public:
  ExportAudioAllButton(ExportAudioAllButtonController& controller, std::function<bool()> isEnabled,
                       QWidget* parent = nullptr);

  void rebuild();
  MyIconTextButton* button() const { return button_; }

 private:
  ExportAudioAllButtonController& controller_;
  std::function<bool()> isEnabled_;
  MyIconTextButton* button_;
};

}  // namespace tavrin
