#include "controls/loading_controller.h"

#include <algorithm>
#include <cmath>

#include "controls/theme.h"

namespace tavrin {

LoadingController::LoadingController(Navigator& navigator) : navigator_(navigator) {
  // The overlay may also leave with the whole stack (the window closing); the flag follows it.
  closedSubscription_ = navigator_.closed.listen([this](RouteId id) {
    if (current_ && current_->routeId == id) current_.reset();
  });
}

std::optional<LoadingHandle> LoadingController::show(QObject* content) {
  if (current_) return std::nullopt;
  Route route;
  route.name = QStringLiteral("LoadingWidget");
  route.dismissal = BarrierDismissal::notDismissible;
  route.barrierOpacity = static_cast<double>(theme::colour::loadingBarrier >> 24) / 255.0;
  route.content = content;
  RouteId id = 0;
  // The flag is set before the route opens, so that a show from within the opening gives none.
  current_ = LoadingHandle{0};
  // The task is left running; nobody waits for the overlay's result.
  auto task = navigator_.push(route, id);
  current_ = LoadingHandle{id};
  if (!navigator_.contains(id)) current_.reset();
  return LoadingHandle{id};
}

void LoadingController::hide(std::optional<LoadingHandle> handle) {
  if (!handle || !current_ || *handle != *current_) return;
  current_.reset();
  navigator_.remove(handle->routeId);
}

double LoadingController::clampProgress(double progress) {
  if (std::isnan(progress)) return 0.0;
  return std::clamp(progress, 0.0, 1.0);
}

QString LoadingController::progressText(std::optional<double> progress) {
  const double percent = clampProgress(progress.value_or(0.0)) * 100.0;
  return QString::number(percent, 'f', 1) + QStringLiteral("%");
}

}  // namespace tavrin
