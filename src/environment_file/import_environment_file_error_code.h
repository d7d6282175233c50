#pragma once

#include <QString>
#include <string>

namespace tavrin {

// How an environment-file import ended; each value has one fixed text for the result dialog.
enum class ImportEnvironmentFileErrorCode {
  // Applied; single parts may have been skipped (see the log).
  success,
  failedDueToOnProcess,
  failedDueToNotFoundFile,
  failedDueToBadFormat,
  failedUnknown,
};

namespace ImportEnvironmentFileErrorCodeFunc {
std::string name(ImportEnvironmentFileErrorCode code);
// The result dialog's text (Japanese in every language).
QString resultText(ImportEnvironmentFileErrorCode code);
}  // namespace ImportEnvironmentFileErrorCodeFunc

}  // namespace tavrin
