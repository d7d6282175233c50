#pragma once

#include <QString>
#include <QStringList>

namespace tavrin::HostCommandLine {

// The program's arguments (without the program name) ask for its usage: "--help" or "-h" first.
// A project file of that name is still opened as "./--help".
bool asksForUsage(const QStringList& arguments);

// The usage printed for it, ending with a line break.
QString usage(const QString& programName);

}  // namespace tavrin::HostCommandLine
