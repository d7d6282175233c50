#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "app_model/settings/app_settings_store.h"
#include "notices/http/http_information_settings_source.h"
#include "notices/notification_controller.h"
#include "platform/clock.h"
#include "platform/host/host_url_launcher.h"
#include "platform/navigator.h"
#include "platform/task_scope.h"

namespace tavrin {

// The update information and notices of the application, made once by the composition root after
// the settings are loaded and kept for the process: the fetch from the configured address, the
// NotificationController (registered under its type while this lives) and the information window
// in the common dialog frame. UI thread only; everything in `Services` must outlive it.
class NotificationComposition {
 public:
  struct Services {
    Clock& clock;
    // The main window's dialog stack.
    Navigator& navigator;
    HostUrlLauncher& urlLauncher;
    // The information-settings file on the maker's server.
    QUrl address;
    HttpInformationSettingsSource::Limits limits;
    AppSettingsStore& settings;
    std::string runningVersion;
  };

  explicit NotificationComposition(Services services);
  ~NotificationComposition();
  NotificationComposition(const NotificationComposition&) = delete;
  NotificationComposition& operator=(const NotificationComposition&) = delete;

  // Begins start-up's fetch of the information settings, which the decision then waits for.
  void prefetchInformation();
  // The decision at start-up; waits at most for the fetch's time limit.
  QCoro::Task<bool> shouldNotifyInformation();
  // At start-up: opens the window titled "更新情報・お知らせ" and does not wait for it.
  void openInformationWindow();
  // Shows the window until it closes, then stores what it showed.
  QCoro::Task<void> showInformationWindow(QString title);

  NotificationController& controller() { return *controller_; }

 private:
  Services services_;
  HttpInformationSettingsSource source_;
  std::shared_ptr<NotificationController> controller_;
  TaskScope tasks_;
};

}  // namespace tavrin
