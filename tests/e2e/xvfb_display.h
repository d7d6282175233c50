#pragma once

#include <QProcess>
#include <QString>
#include <filesystem>

namespace tavrin::test {

// A virtual X server of this test's own: Xvfb picks a free display number itself, and only clients
// holding the random cookie written into `folder` may connect.
class XvfbDisplay {
 public:
  // Starts the server and waits until it accepts clients; `ready()` says whether it did, `error()`
  // why not.
  XvfbDisplay(const std::filesystem::path& folder, const QString& screen = QStringLiteral("1280x800x24"));
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool ready() const { return !display_.isEmpty(); }
  const QString& error() const { return error_; }
  // For a client's environment: DISPLAY and XAUTHORITY.
  const QString& display() const { return display_; }
  QString authority() const { return QString::fromStdString(authority_.string()); }

 private:
  bool addCookie(const QString& display, const QString& cookie);

  std::filesystem::path authority_;
  QProcess server_;
  QString display_;
  QString error_;
};

}  // namespace tavrin::test
