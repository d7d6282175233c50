#pragma once

#include <memory>
#include <vector>

#include <QCoro/QCoroTask>

#include "main_window/internal/composition_stack.h"
#include "main_window/view/compositions/internal/page_context.h"
#include "platform/subscription.h"
#include "platform/task_scope.h"

namespace tavrin {

class NotificationComposition;

// The update information and notices: asked for at start-up and from the Help menu.
class NoticesComposition : public Composition {
 public:
  explicit NoticesComposition(const PageContext& page);
  ~NoticesComposition() override;

  // Begins start-up's fetch, so it runs while the rest of start-up does.
  void prefetchInformation();
  QCoro::Task<bool> shouldNotifyInformation();
  void openInformationWindow();

 private:
  std::unique_ptr<NotificationComposition> notices_;
  std::vector<Subscription> commands_;
  // The commands the menu and the buttons start.
  TaskScope tasks_;
};

}  // namespace tavrin
