#pragma once

#include <QWidget>
#include <functional>

#include "controls/focus_node.h"
#include "controls/num_edit_form_controller.h"

class QLineEdit;

namespace tavrin {

// The whole-number field: a text box with an up and a down button at its right. Enter fixes the
// value and submits; losing focus fixes it; the buttons step, and repeat while held.
class NumEditForm : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    double width = 80;
    bool autofocus = false;
    int textSize = 14;
    FocusNode* focusNode = nullptr;  // the field makes its own when none is given
    std::function<void()> onEditingComplete;
    std::function<void()> onTapOutside;
  };

  // `controller` must outlive the widget.
  NumEditForm(NumEditFormController& controller, Options options, QWidget* parent = nullptr);

  QLineEdit* textField() const { return edit_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  NumEditFormController& controller_;
  Options options_;
  FocusNode ownFocus_;
  QLineEdit* edit_;
  bool shownOnce_ = false;
};

}  // namespace tavrin
