#pragma once

#include <QMainWindow>

#include "platform/host/host_drop_target.h"
#include "platform/signal.h"

namespace tavrin {

// The main window: hidden until the App shows it, its central widget is the App's view. Files and
// folders dropped on it are published; a close request is held back while closing is prevented.
class HostMainWindow : public QMainWindow, public HostDropTarget {
  Q_OBJECT
 public:
  explicit HostMainWindow(QWidget* parent = nullptr);

  QWidget* view() const { return view_; }

  void setPreventClose(bool prevent) { preventClose_ = prevent; }
  bool isPreventClose() const { return preventClose_; }
  Signal<>& closeRequested() { return closeRequested_; }
  // Closes past the prevention.
  void destroyWindow();

  Signal<FileDrop>& filesDropped() override { return filesDropped_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* view_;
  bool preventClose_ = false;
  bool destroying_ = false;
  Signal<> closeRequested_;
  Signal<FileDrop> filesDropped_;
};

}  // namespace tavrin
