#include "xvfb_display.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>

namespace tavrin::test {

namespace {

// Only ends a start that went wrong.
constexpr int kStartLimitMs = 30000;

QString randomCookie() {
  QString cookie;
  for (int i = 0; i < 4; ++i)
    cookie += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
  return cookie;
}

}  // namespace

XvfbDisplay::XvfbDisplay(const std::filesystem::path& folder, const QString& screen)
    : authority_(folder / "Xauthority") {
  // The server accepts any cookie in its file whatever display the entry names, so the entry can be
  // written before the server has chosen its number; the client's entry follows once it has.
  const QString cookie = randomCookie();
  if (!addCookie(QStringLiteral(":0"), cookie)) return;
  server_.setProgram(QStringLiteral("Xvfb"));
  // -displayfd 1: the server writes the display number it chose to its standard output once it
  // accepts clients.
  server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        QStringLiteral("-auth"), authority()});
  server_.setProcessChannelMode(QProcess::SeparateChannels);
  server_.start();
  if (!server_.waitForStarted(kStartLimitMs)) {
    error_ = QStringLiteral("Xvfb does not start (package xvfb): ") + server_.errorString();
    return;
  }
  const QDeadlineTimer deadline(kStartLimitMs);
  while (!server_.canReadLine() && server_.state() == QProcess::Running && !deadline.hasExpired()) {
    server_.waitForReadyRead(100);
  }
  const QString number = QString::fromLatin1(server_.readLine()).trimmed();
  bool isNumber = false;
  number.toInt(&isNumber);
  if (!isNumber) {
    error_ = QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(server_.readAllStandardError());
    return;
  }
  if (!addCookie(QStringLiteral(":") + number, cookie)) return;
  display_ = QStringLiteral(":") + number;
}

XvfbDisplay::~XvfbDisplay() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  if (!server_.waitForFinished(kStartLimitMs)) {
    server_.kill();
    server_.waitForFinished();
  }
}

bool XvfbDisplay::addCookie(const QString& display, const QString& cookie) {
  QProcess xauth;
  xauth.start(QStringLiteral("xauth"), {QStringLiteral("-q"), QStringLiteral("-f"), authority(), QStringLiteral("add"),
                                        display, QStringLiteral("MIT-MAGIC-COOKIE-1"), cookie});
  if (!xauth.waitForFinished(kStartLimitMs) || xauth.exitStatus() != QProcess::NormalExit || xauth.exitCode() != 0) {
    error_ = QStringLiteral("xauth cannot write the cookie (package xauth): ") + xauth.errorString() +
             QString::fromLocal8Bit(xauth.readAllStandardError());
    return false;
  }
  return true;
}

}  // namespace tavrin::test
