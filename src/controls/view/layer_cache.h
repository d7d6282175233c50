#pragma once

#include <QPixmap>
#include <QSize>
#include <functional>

class QPainter;

namespace tavrin {

// One static layer of a widget (a grid, a scale, a frame) kept as a pixmap at the screen's device
// pixel ratio: drawn again only when its size or ratio changes or when it is invalidated, otherwise
// copied. UI thread only.
class LayerCache {
 public:
  using Draw = std::function<void(QPainter&)>;

  // The layer of `size` logical pixels at `devicePixelRatio`, drawn by `draw` (in logical
  // coordinates, onto a transparent pixmap) when the cached one does not fit.
  const QPixmap& layer(QSize size, qreal devicePixelRatio, const Draw& draw);
  // The next `layer` draws again (the layer's content changed).
  void invalidate() { valid_ = false; }
  // How often the layer was drawn, for tests and benchmarks.
  int drawCount() const { return drawCount_; }

 private:
  QPixmap pixmap_;
  QSize size_;
  qreal devicePixelRatio_ = 0;
  bool valid_ = false;
  int drawCount_ = 0;
};

}  // namespace tavrin
