#pragma once

#include <string>

#include <QCoro/QCoroTask>

namespace tavrin {

// The alert dialogs the application model shows over the main page (the dialogs themselves are
// built by the screens). UI thread only.
class AppAlerts {
 public:
  virtual ~AppAlerts() = default;
  // Whether the main page is still shown; notices are dropped once it is not.
  virtual bool isMainPageShown() const = 0;
  // An information alert with one "OK" button; completes when the user has closed it.
  virtual QCoro::Task<void> showInfoAlertDialog(std::string message) = 0;
  // An error alert; nobody waits for it to close.
  virtual void showErrorAlertDialog(std::string message) = 0;
};

}  // namespace tavrin
