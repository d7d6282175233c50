#include "controls/view/path_text_field.h"

#include "controls/view/app_theme.h"
#include "controls/view/line_edit_binding.h"
#include "controls/view/tap_outside_watcher.h"

namespace tavrin {

PathTextField::PathTextField(TextEditingController& controller, PathFieldAccess access, Actions actions,
                             FocusNode* focusNode, QWidget* parent)
    : QLineEdit(parent) {
  const bool readOnly = access == PathFieldAccess::readOnly;
  setReadOnly(readOnly);
  setFont(themePixelFont(14));
  setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 4px;"
                               " padding: 4px 8px; color: %3; }")
                    .arg((readOnly ? themeColor(theme::colour::readOnlyFieldBackground)
                                   : themeColor(theme::colour::fieldBackground))
                             .name(QColor::HexArgb),
                         themeColor(theme::colour::pathFieldBorder).name(QColor::HexArgb),
                         themeColor(theme::colour::controlText).name(QColor::HexArgb)));
  new LineEditBinding(this, controller, focusNode);
  if (actions.onChanged) connect(this, &QLineEdit::textEdited, this, actions.onChanged);
  if (actions.onEditingComplete) connect(this, &QLineEdit::editingFinished, this, actions.onEditingComplete);
  if (actions.onTapOutside) new TapOutsideWatcher(this, actions.onTapOutside);
}

}  // namespace tavrin
