#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tavrin {

// Calls `onTapOutside` for every mouse press in the application that lands outside `field`
// (and outside its children). Lives as a child of the field.
class TapOutsideWatcher : public QObject {
  Q_OBJECT
 public:
  TapOutsideWatcher(QWidget* field, std::function<void()> onTapOutside);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* field_;
  std::function<void()> onTapOutside_;
  const QEvent* lastPress_ = nullptr;
  quint64 lastTimestamp_ = 0;
};

}  // namespace tavrin
