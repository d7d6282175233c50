#include "controls/view/custom_dialog.h"

#include <QPointer>

#include "controls/view/app_theme.h"
#include "controls/view/custom_dialog_frame.h"

namespace tavrin {

CustomDialog::CustomDialog(Clock& clock)
    : clock_(clock),
      guard_(std::make_shared<CustomDialogKeyGuard>(clock)),
      frame_(std::make_shared<QPointer<CustomDialogFrame>>()) {}

CustomDialogFrame* CustomDialog::frame() const { return *frame_; }

QCoro::Task<std::optional<CustomDialogResult>> CustomDialog::showCustomDialog(QWidget* content, Navigator& parent,
                                                                              std::optional<QString> title,
                                                                              CustomDialogOptions options) {
  guard_->markShown();
  Route route;
  route.name = QStringLiteral("CustomDialog");
  route.dismissal = options.closeByTapOutside ? BarrierDismissal::dismissible : BarrierDismissal::notDismissible;
  route.barrierOpacity = static_cast<double>(theme::colour::dialogBarrier >> 24) / 255.0;
  auto* frame = new CustomDialogFrame(clock_, guard_, content, title.value_or(QString()), std::move(options));
  route.content = frame;
  *frame_ = frame;
  RouteId id = 0;
  QCoro::Task<QVariant> closed = parent.push(route, id);
  frame->setHandle(CustomDialogHandle(parent, id));
  const QVariant result = co_await std::move(closed);
  co_return CustomDialogResultFunc::fromVariant(result);
}

}  // namespace tavrin
