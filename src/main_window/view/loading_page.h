#pragma once

#include <QWidget>

namespace tavrin {

// What the main window shows while the editor starts: the product's name and a busy bar.
class LoadingPage : public QWidget {
  Q_OBJECT
 public:
  explicit LoadingPage(QWidget* parent = nullptr);
};

}  // namespace tavrin
