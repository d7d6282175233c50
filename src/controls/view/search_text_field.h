#pragma once

#include <QWidget>
#include <functional>

#include "controls/focus_node.h"
#include "controls/text_editing_controller.h"

class QLineEdit;
class QToolButton;

namespace tavrin {

// A single-line search field: a magnifier at its end while empty, otherwise a clear button.
// Enter goes to `onSubmitted`, a press outside to `onTapOutside`, each change to `onChanged`.
class SearchTextField : public QWidget {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void(const QString&)> onSubmitted;
    std::function<void()> onTapOutside;
    std::function<void(const QString&)> onChanged;
    std::function<void()> onTapClear;
  };

  // `controller` and `focusNode` must outlive the field.
  SearchTextField(TextEditingController& controller, FocusNode& focusNode, const QString& hintText, Actions actions,
                  QWidget* parent = nullptr);

  QLineEdit* textField() const { return edit_; }
  QToolButton* clearButton() const { return clear_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateSuffixIcon();

  TextEditingController& controller_;
  QLineEdit* edit_;
  QToolButton* clear_;
  QWidget* magnifier_;
};

}  // namespace tavrin
