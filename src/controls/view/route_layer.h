#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/navigator.h"

namespace tavrin {

// One open route on screen: a veil over the whole window with the route's content centred on it.
// A press on the veil (outside the content) asks the navigator to dismiss the topmost route.
// The layer is the focus scope of its route: Tab and Shift+Tab cycle within it.
class RouteLayer : public QWidget {
  Q_OBJECT
 public:
  RouteLayer(Navigator& navigator, RouteId id, const Route& route, QWidget* parent);

  RouteId routeId() const { return id_; }
  QWidget* content() const { return content_; }

  // Where focus returns when the layer becomes the top again.
  void rememberFocus(QWidget* widget) { lastFocus_ = widget; }
  void restoreFocus();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeContent();

  Navigator& navigator_;
  RouteId id_;
  double barrierOpacity_;
  QPointer<QWidget> content_;
  QPointer<QWidget> lastFocus_;
};

}  // namespace tavrin
