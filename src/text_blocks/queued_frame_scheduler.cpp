#include "text_blocks/queued_frame_scheduler.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tavrin {

void QueuedFrameScheduler::afterNextFrame(std::function<void()> work) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace tavrin
