/*
 * Turns Qt's screens into plain Display values at the moment of the call; nothing is cached, so a
 * caller must ask again after screens change.
 */
#include "host/qt_host_screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavrin {

Display QtHostScreens::displayOf(const QScreen& screen) {
  return Display{
      .name = screen.name(),
      .frame = screen.geometry(),
      .visibleFrame = screen.availableGeometry(),
      .scaleFactor = screen.devicePixelRatio(),
  };
}

std::vector<Display> QtHostScreens::displays() const {
  std::vector<Display> result;
  for (const QScreen* screen : QGuiApplication::screens()) result.push_back(displayOf(*screen));
  return result;
}

std::optional<Display> QtHostScreens::primaryDisplay() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Qt gives null when no screen is connected, which becomes an empty result.
  if (screen == nullptr) return std::nullopt;
  return displayOf(*screen);
}

}  // namespace tavrin
