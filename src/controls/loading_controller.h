#pragma once

#include <QString>
#include <optional>

#include "platform/navigator.h"

namespace tavrin {

// The handle of a shown loading overlay: its route in the navigator.
struct LoadingHandle {
  RouteId routeId = 0;
  bool operator==(const LoadingHandle&) const = default;
};

// The one loading overlay of the process (registered once): at most one is shown at a time, it
// cannot be dismissed by the backdrop or keys, and only the handle its show gave removes it.
// The view builds the overlay's content; this decides whether it is shown and removes it.
// UI thread only.
class LoadingController {
 public:
  explicit LoadingController(Navigator& navigator);

  // Opens the overlay with `content`, or gives none at once (showing nothing) while one is
  // already showing. `content` is deleted by the overlay host; a refused one is left to the caller.
  std::optional<LoadingHandle> show(QObject* content);

  // Hides the overlay of `handle`: its own route, also when dialogs were opened over it. None, or
  // a handle that is not the showing overlay's, does nothing.
  void hide(std::optional<LoadingHandle> handle);

  bool isShowing() const { return current_.has_value(); }

  // The percentage shown over the progress bar: one decimal and "%" ("45.7%" for 0.4567);
  // none (before the first value) reads "0.0%".
  static QString progressText(std::optional<double> progress);
  // The progress clamped to 0..1.
  static double clampProgress(double progress);

 private:
  Navigator& navigator_;
  std::optional<LoadingHandle> current_;
  Subscription closedSubscription_;
};

}  // namespace tavrin
