#pragma once

#include <QObject>
#include <functional>

#include "controls/focus_node.h"
#include "controls/text_editing_controller.h"

class QLineEdit;

namespace tavrin {

// Keeps a QLineEdit and a TextEditingController showing the same text and selection, and, when
// given, a FocusNode in step with the field's real focus. Optionally drops the characters that
// `filter` removes from typed or pasted text. Lives as a child of the line edit.
class LineEditBinding : public QObject {
  Q_OBJECT
 public:
  using Filter = std::function<QString(const QString&)>;

  LineEditBinding(QLineEdit* edit, TextEditingController& controller, FocusNode* focus = nullptr, Filter filter = {});

 private:
  void pushToEdit();
  void pullFromEdit();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QLineEdit* edit_;
  TextEditingController& controller_;
  FocusNode* focus_;
  bool syncing_ = false;
};

}  // namespace tavrin
