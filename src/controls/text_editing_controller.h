#pragma once

#include <QString>
#include <algorithm>

#include "platform/signal.h"

namespace tavrin {

// A selection in a text, as offsets in UTF-16 code units. `base` is where it started, `extent`
// where it ends (the caret); both equal for a collapsed caret.
struct TextSelection {
  int base = 0;
  int extent = 0;

  static TextSelection collapsed(int offset) { return {offset, offset}; }
  bool isCollapsed() const { return base == extent; }
  int start() const { return std::min(base, extent); }
  int end() const { return std::max(base, extent); }
  bool operator==(const TextSelection&) const = default;
};

// The text of one field with its selection, owned by whoever reads the result (a dialog, a
// controller) and shown by a text widget. Every change notifies the listeners synchronously.
// Widget-free; UI thread only.
class TextEditingController {
 public:
  explicit TextEditingController(QString text = {})
      : text_(std::move(text)), selection_(TextSelection::collapsed(static_cast<int>(text_.size()))) {}
  TextEditingController(const TextEditingController&) = delete;
  TextEditingController& operator=(const TextEditingController&) = delete;

  const QString& text() const { return text_; }
  TextSelection selection() const { return selection_; }

  // Replaces the text and puts the caret, collapsed, at its end.
  void setText(const QString& text) { setValue(text, TextSelection::collapsed(static_cast<int>(text.size()))); }

  // Replaces text and selection together; the selection is held inside the text.
  void setValue(const QString& text, TextSelection selection) {
    const int size = static_cast<int>(text.size());
    selection.base = std::clamp(selection.base, 0, size);
    selection.extent = std::clamp(selection.extent, 0, size);
    if (text == text_ && selection == selection_) return;
    text_ = text;
    selection_ = selection;
    changed_.publish();
  }

  void setSelection(TextSelection selection) { setValue(text_, selection); }

  void clear() { setText(QString()); }

  Signal<>& changed() { return changed_; }

 private:
  QString text_;
  TextSelection selection_;
  Signal<> changed_;
};

}  // namespace tavrin
