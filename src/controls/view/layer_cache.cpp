#include "controls/view/layer_cache.h"

#include <QPainter>

namespace tavrin {

const QPixmap& LayerCache::layer(QSize size, qreal devicePixelRatio, const Draw& draw) {
  if (valid_ && size == size_ && devicePixelRatio == devicePixelRatio_) return pixmap_;
  size_ = size;
  devicePixelRatio_ = devicePixelRatio;
  pixmap_ = QPixmap(size * devicePixelRatio);
  pixmap_.setDevicePixelRatio(devicePixelRatio);
  pixmap_.fill(Qt::transparent);
  if (!size.isEmpty()) {
    QPainter painter(&pixmap_);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
  }
  valid_ = true;
  ++drawCount_;
  return pixmap_;
}

}  // namespace tavrin
