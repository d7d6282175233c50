#pragma once

#include <QString>

namespace tavrin {

// The texts of the program entry's own screens (fatal-error dialog, loading page, About box), Japanese and
// English side by side. The fatal-error dialog speaks Japanese in both languages.
enum class MainWindowText {
  appTitle,
  fatalErrorTitle,
  fatalErrorSupportNote,
  fatalErrorSaveLog,
  fatalErrorQuit,
  fatalErrorLogFileType,
  fatalErrorLogFileName,
  loading,
  aboutVersion,
  aboutLegalNotice,
};

namespace MainWindowTexts {

QString text(MainWindowText id, bool japanese);

// In the language of the registered localised texts; Japanese while none is registered yet.
QString text(MainWindowText id);

}  // namespace MainWindowTexts

}  // namespace tavrin
