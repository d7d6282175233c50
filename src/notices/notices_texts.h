#pragma once

#include <QString>

namespace tavrin {

// The texts of the update information and notices; they are Japanese in every language.
enum class NoticesText {
  windowTitle,  // the title of the window opened at start-up
  checking,
  failed,
  latest,
  updateAvailable,
  runningVersionLabel,
  publishedVersionLabel,
  downloadButton,
  installNote,
  doNotNotifyAgain,
  noNotices,
  noticesHeading,
};

namespace NoticesTexts {

QString text(NoticesText id, bool japanese);
// In the language of the screens.
QString text(NoticesText id);

}  // namespace NoticesTexts

}  // namespace tavrin
