#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace tavrin {

// A circular spinner: a turning arc of the given size and stroke. It turns only while visible.
class LoadingSpinner : public QWidget {
  Q_OBJECT
 public:
  LoadingSpinner(int size, int stroke, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  int stroke_;
  int angle_ = 0;
  QTimer timer_;
};

}  // namespace tavrin
