#include "notices/view/notification_composition.h"

#include "controls/view/custom_dialog.h"
#include "notices/internal/information_window_controller.h"
#include "notices/notices_texts.h"
#include "notices/view/internal/information_window.h"
#include "platform/registry.h"

namespace tavrin {

namespace {

// Holds the opening's controller until its fetch has ended, also after the window has closed.
QCoro::Task<void> prepare(std::shared_ptr<InformationWindowController> window) { co_await window->prepare(); }

}  // namespace

NotificationComposition::NotificationComposition(Services services)
    : services_(std::move(services)),
      source_(services_.address, services_.clock, services_.limits),
      controller_(std::make_shared<NotificationController>(
          NotificationController::Services{
              .source = source_,
              .settings = services_.settings,
          },
          services_.runningVersion)) {
  Registry::put<NotificationController>(controller_);
}

NotificationComposition::~NotificationComposition() { Registry::remove<NotificationController>(); }

void NotificationComposition::prefetchInformation() { source_.startEarly(); }

QCoro::Task<bool> NotificationComposition::shouldNotifyInformation() { return controller_->shouldNotifyInformation(); }

void NotificationComposition::openInformationWindow() {
  tasks_.start(showInformationWindow(NoticesTexts::text(NoticesText::windowTitle)));
}

QCoro::Task<void> NotificationComposition::showInformationWindow(QString title) {
  auto window = std::make_shared<InformationWindowController>(*controller_, services_.urlLauncher);
  tasks_.start(prepare(window));
  CustomDialog dialog(services_.clock);
  co_await dialog.showCustomDialog(new InformationWindow(*window), services_.navigator, std::move(title));
  co_await window->closed();
}

}  // namespace tavrin
