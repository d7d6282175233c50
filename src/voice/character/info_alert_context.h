#pragma once

#include <string>

namespace tavrin {

// The screen a character load serves: the information alert dialog shown over it.
// UI thread only.
class InfoAlertContext {
 public:
  virtual ~InfoAlertContext() = default;
  // Shows a modal dialog titled with an information icon and "Information", the message left-aligned
  // and one button "OK" that closes it. Returns at once; nobody waits for the dialog to close.
  virtual void showInfoAlertDialog(const std::string& message) = 0;
};

}  // namespace tavrin
