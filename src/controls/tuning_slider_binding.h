#pragma once

#include <functional>

#include "platform/cell.h"
#include "platform/subscription.h"

namespace tavrin {

// How a slider reaches the number it shows: read it from its user's cell through a selector,
// write a new number through its user's setter (which may record undo history first), and hear
// of the cell's changes. The slider keeps no value of its own.
struct TuningSliderBinding {
  std::function<double()> read;
  std::function<void(double)> write;
  std::function<Subscription(std::function<void()>)> listen;

  // `provider` must outlive the slider. The setter receives the cell as its notifier.
  template <typename State>
  static TuningSliderBinding of(Cell<State>& provider, std::function<double(const State&)> selector,
                                std::function<void(Cell<State>&, double)> setter) {
    return {
        [&provider, selector] { return selector(provider.get()); },
        [&provider, setter](double value) { setter(provider, value); },
        [&provider](std::function<void()> changed) {
          return provider.listen([changed = std::move(changed)](const State&) { changed(); });
        },
    };
  }
};

}  // namespace tavrin
