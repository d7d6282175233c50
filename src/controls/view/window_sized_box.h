#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace tavrin {

// Holds one widget at a size that follows the window it is shown in, as dialogs sized by a share of
// the window are: `sizeFor` gets the window's size, at every showing and every resize of the window.
class WindowSizedBox : public QWidget {
  Q_OBJECT
 public:
  WindowSizedBox(QWidget* content, std::function<QSize(QSize window)> sizeFor, QWidget* parent = nullptr);

  QWidget* content() const { return content_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit();

  QWidget* content_;
  std::function<QSize(QSize)> sizeFor_;
  QPointer<QWidget> watchedWindow_;
};

}  // namespace tavrin
