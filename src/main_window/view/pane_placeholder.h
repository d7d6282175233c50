#pragma once

#include <QWidget>

namespace tavrin {

// A pane whose screen is not part of the editor yet: its title on a white ground.
class PanePlaceholder : public QWidget {
  Q_OBJECT
 public:
  PanePlaceholder(const QString& title, QWidget* parent = nullptr);
};

}  // namespace tavrin
