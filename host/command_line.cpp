#include "host/command_line.h"

namespace tavrin::HostCommandLine {

bool asksForUsage(const QStringList& arguments) {
  if (arguments.isEmpty()) return false;
  const QString& first = arguments.first();
  return first == QStringLiteral("--help") || first == QStringLiteral("-h");
}

QString usage(const QString& programName) {
  return QStringLiteral(
             "Usage: %1 [PROJECT_FILE]\n"
             "Starts the TAVRIN2 Editor and opens PROJECT_FILE (a .vaxoeprojx project), or a new project.\n"
             "  -h, --help  show this text and exit\n")
      .arg(programName);
}

}  // namespace tavrin::HostCommandLine
