#pragma once

#include <string>

#include <QString>

#include "controls/text_editing_value.h"
#include "platform/signal.h"
#include "platform/subscription.h"

class QObject;

namespace tavrin {

// The model side of one text field: its text and selection. A text block and the field that shows it
// share one controller; the field writes what the user types through `setValue` and follows
// `changed`, and the block's operations (split at the caret, join, the line-end fix) work on it
// without a widget. Changes that leave the value as it was publish nothing. UI thread only.
class TextEditingController {
 public:
  explicit TextEditingController(const QString& text = {}) : value_{text, TextSelection::none()} {}
  explicit TextEditingController(const std::string& text) : TextEditingController(QString::fromStdString(text)) {}
  TextEditingController(const TextEditingController&) = delete;
  TextEditingController& operator=(const TextEditingController&) = delete;

  const TextEditingValue& value() const { return value_; }
  const QString& qText() const { return value_.text; }
  // The text in UTF-8, as the engine and the project file take it.
  std::string text() const { return value_.text.toStdString(); }
  const TextSelection& selection() const { return value_.selection; }

  // Throws RangeError for a selection offset past the end of the text.
  void setValue(TextEditingValue value);
  // Replaces the text; the field then has no caret until one is set.
  void setText(const QString& text);
  void setText(const std::string& text) { setText(QString::fromStdString(text)); }
  // Throws RangeError for an offset past the end of the text.
  void setSelection(TextSelection selection);

  // Turns every CR LF before the caret into LF, keeping the caret behind the same character; the
  // text after the caret stays as it is. A paste puts the pasted text before the caret, so running
  // this after each change that brought a CR LF cleans every pasted line end. Without a caret the
  // selection start counts as the end of the text.
  void replaceCRLFToLF();
  // Base 0, extent the length; an empty text gives a caret at 0.
  void selectAll();

  void watch(QObject* owner, Signal<TextEditingValue>::Listener listener) {
    changed_.listen(owner, std::move(listener));
  }
  [[nodiscard]] Subscription listen(Signal<TextEditingValue>::Listener listener) {
    return changed_.listen(std::move(listener));
  }
  Signal<TextEditingValue>& changed() { return changed_; }

 private:
  TextEditingValue value_;
  Signal<TextEditingValue> changed_;
};

}  // namespace tavrin
