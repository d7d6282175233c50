#include "controls/text_editing_controller.h"

#include <string>

#include "core/app_error.h"

namespace tavrin {

namespace {

void checkOffset(int offset, const QString& text) {
  if (offset > text.size()) {
    throw RangeError("Selection offset " + std::to_string(offset) + " past the text of length " +
                     std::to_string(text.size()));
  }
}

}  // namespace

void TextEditingController::setValue(TextEditingValue value) {
  checkOffset(value.selection.baseOffset, value.text);
  checkOffset(value.selection.extentOffset, value.text);
  if (value == value_) return;
  value_ = std::move(value);
  // A copy, so that a listener that changes the value again cannot pull it from under the others.
  const TextEditingValue published = value_;
  changed_.publish(published);
}

void TextEditingController::setText(const QString& text) { setValue({text, TextSelection::none()}); }

void TextEditingController::setSelection(TextSelection selection) { setValue({value_.text, selection}); }

void TextEditingController::replaceCRLFToLF() {
  const int split = value_.selection.isValid() ? value_.selection.start() : static_cast<int>(value_.text.size());
  QString before = value_.text.left(split);
  before.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const int caret = static_cast<int>(before.size());
  setValue({before + value_.text.mid(split), TextSelection::collapsed(caret)});
}

void TextEditingController::selectAll() { setSelection({0, static_cast<int>(value_.text.size())}); }

}  // namespace tavrin
