#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/signal.h"

namespace tavrin {

using RouteId = std::uint64_t;

// Whether a press on the dimmed backdrop around a route closes it (with no result).
enum class BarrierDismissal { dismissible, notDismissible };

// One layer of the in-window overlay stack: a dialog, the loading overlay... The content is the
// view's element for the route (a widget); the navigator only carries it to the overlay that
// shows it, which takes it over while the route is open and deletes it when the route closes.
struct Route {
  QString name;
  BarrierDismissal dismissal = BarrierDismissal::dismissible;
  // Opacity of the black veil behind the route, 0 to 1.
  double barrierOpacity = 0.5;
  QPointer<QObject> content;
};

// The in-window stack of dialogs the main window owns. `push` opens a route and gives a task
// that completes with the route's result when it closes: the value passed to `pop`, or an
// invalid QVariant when it closed without one (backdrop press, `remove`, navigator destroyed).
// "A dialog is open" is `canPop()`. No nested event loop: callers co_await the task or keep it.
// UI thread only.
class Navigator {
 public:
  struct Entry {
    RouteId id;
    Route route;
  };

  Navigator() = default;
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;
  // Ends every open route with no result.
  ~Navigator();

  // Opens `route` over the others. The route is on the stack before this returns, so
  // `pushed` callers may read `top()` at once; the task starts eagerly.
  QCoro::Task<QVariant> push(Route route);

  // Same as `push`, giving the new route's id through `idOut` before the task is returned, so
  // that the caller can later close exactly that route with `remove`.
  QCoro::Task<QVariant> push(Route route, RouteId& idOut);

  // Closes the topmost route with `result`; does nothing when no route is open.
  void pop(QVariant result = {});

  // Closes the route `id` wherever it lies in the stack, with `result`; routes above it stay.
  // Returns false when no such route is open.
  bool remove(RouteId id, QVariant result = {});

  // A press on the backdrop of the topmost route: closes it with no result when its dismissal
  // allows; returns whether it closed.
  bool dismissByBarrier();

  // Closes every open route but `keep`, topmost first, each with no result. A caller that resumes
  // and opens another route has it closed too.
  void closeAll(std::optional<RouteId> keep = std::nullopt);

  // Closes every route and opens none after: a later `push` completes at once with no result.
  // The owner calls it while the callers that wait on its routes can still run, before it takes
  // them down; the destructor only ends what is left.
  void shutDown();
  bool isShutDown() const { return isShutDown_; }

  bool canPop() const { return !entries_.empty(); }
  bool contains(RouteId id) const;
  const Entry* top() const { return entries_.empty() ? nullptr : &entries_.back(); }
  const std::vector<Entry>& entries() const { return entries_; }

  // Published after a route was pushed (with its id) and after one was closed (with its id),
  // once the stack holds its new state and before the closed route's task resumes.
  Signal<RouteId> pushed;
  Signal<RouteId> closed;

 private:
  void open(RouteId id, Route route, std::function<void(QVariant)> complete);

  std::vector<Entry> entries_;
  std::vector<std::pair<RouteId, std::function<void(QVariant)>>> completions_;
  RouteId nextId_ = 1;
  bool isShutDown_ = false;
};

}  // namespace tavrin
