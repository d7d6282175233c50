#pragma once

#include <optional>

#include "controls/loading_controller.h"
#include "platform/signal.h"

namespace tavrin {

// The loading overlay's two forms over the whole window: a spinner for work without a progress
// figure, and a " Writing..." block with a progress bar fed by a stream of values from 0 to 1.
// Callers show it, do their work and hide it with the handle on every way out; a caller that got
// none (another overlay was showing) hides nothing with it.
namespace LoadingWidget {

std::optional<LoadingHandle> showDialogCircular(LoadingController& controller);
// The stream is read only while the overlay is on screen; it may end before the overlay.
std::optional<LoadingHandle> showDialogLinear(LoadingController& controller, Signal<double>& progress);
void hideDialog(LoadingController& controller, std::optional<LoadingHandle> handle);

}  // namespace LoadingWidget

}  // namespace tavrin
