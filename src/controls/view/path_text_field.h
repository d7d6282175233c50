#pragma once

#include <QLineEdit>
#include <functional>

#include "controls/focus_node.h"
#include "controls/text_editing_controller.h"

namespace tavrin {

// Whether a path field can be typed into.
enum class PathFieldAccess { editable, readOnly };

// A single-line field for a file or folder path; read-only fields have a grey background.
class PathTextField : public QLineEdit {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void(const QString&)> onChanged;
    std::function<void()> onEditingComplete;
    std::function<void()> onTapOutside;
  };

  // `controller` (and `focusNode`, when given) must outlive the field.
  PathTextField(TextEditingController& controller, PathFieldAccess access, Actions actions = {},
                FocusNode* focusNode = nullptr, QWidget* parent = nullptr);
};

}  // namespace tavrin
