#pragma once

#include <QLibrary>
#include <QString>

#include "platform/host/host_services.h"

namespace tavrin {

// libApp.so, opened by path, and its one entry function.
class AppLibrary {
 public:
  explicit AppLibrary(const QString& path);

  // False with `errorString` set when the library or its entry cannot be found. May run on another
  // thread than the one that enters.
  bool load();
  const QString& errorString() const { return error_; }

  // Runs the App's entry; `load` must have succeeded.
  bool enter(HostServices& host) const { return entry_(&host); }

  // libApp.so in the folder of the running program; needs no application object.
  static QString besideProgram();

 private:
  QLibrary library_;
  AppEntryFunction entry_ = nullptr;
  QString error_;
};

}  // namespace tavrin
