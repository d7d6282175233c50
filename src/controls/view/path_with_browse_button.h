#pragma once

#include <QWidget>

#include "controls/path_with_browse_button_controller.h"

class QPushButton;

namespace tavrin {

class PathTextField;

// A read-only path field filling the width, and a browse button that asks the host for a file or
// a folder through the controller.
class PathWithBrowseButton : public QWidget {
  Q_OBJECT
 public:
  // `controller` must outlive the widget.
  explicit PathWithBrowseButton(PathWithBrowseButtonController& controller, QWidget* parent = nullptr);

  PathTextField* pathField() const { return field_; }
  QPushButton* browseButton() const { return button_; }

 private:
  PathWithBrowseButtonController& controller_;
  PathTextField* field_;
  QPushButton* button_;
};

}  // namespace tavrin
