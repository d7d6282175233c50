#pragma once

#include <string>

#include <QString>

#include "controls/text_selection.h"

namespace tavrin {

// The editable text of a field with its selection.
struct TextEditingValue {
  QString text;
  TextSelection selection;

  std::string utf8() const { return text.toStdString(); }

  bool operator==(const TextEditingValue&) const = default;
};

}  // namespace tavrin
