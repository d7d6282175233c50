#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/cell.h"

namespace tavrin {

// A read-only cell whose value is recomputed from its source cells whenever one of them changes.
// Sources are anything with `get()` and `changed()` (a Cell or another DerivedCell) and must
// outlive the derived cell, or at least stop changing once it is gone (the link is dropped with
// the derived cell). UI thread only.
template <typename T>
class DerivedCell {
 public:
  using Watcher = typename Cell<T>::Watcher;

  template <typename Compute, typename... Sources>
  DerivedCell(EqualValues equalValues, Compute compute, Sources&... sources)
      : cell_(std::invoke(compute, sources.get()...), equalValues) {
    auto recompute = [this, compute, &sources...] { cell_.set(std::invoke(compute, sources.get()...)); };
    (links_.push_back(sources.changed().listen([recompute](const auto&) { recompute(); })), ...);
  }

  template <typename Compute, typename... Sources>
  explicit DerivedCell(Compute compute, Sources&... sources)
      : DerivedCell(EqualValues::notify, std::move(compute), sources...) {}

  DerivedCell(const DerivedCell&) = delete;
  DerivedCell& operator=(const DerivedCell&) = delete;

  const T& get() const { return cell_.get(); }
  void watch(QObject* owner, Watcher watcher) { cell_.watch(owner, std::move(watcher)); }
  [[nodiscard]] Subscription listen(Watcher watcher) { return cell_.listen(std::move(watcher)); }
  Signal<T>& changed() { return cell_.changed(); }

 private:
  Cell<T> cell_;
  std::vector<Subscription> links_;
};

}  // namespace tavrin
