#include "main_window/window_frame.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tavrin {

namespace {

// The part of the restore that may fail; the caller logs the failure and goes on.
void restoreFrame(const AppSettingsViewWindowPrevious& previous, HostWindow& host) {
  if (previous.x && previous.y && previous.width && previous.height) {
    const bool widthRaised = *previous.width < 1;
    const bool heightRaised = *previous.height < 1;
    const double width = widthRaised ? 1.0 : *previous.width;
    const double height = heightRaised ? 1.0 : *previous.height;
    host.setBounds(QRect(static_cast<int>(std::lround(*previous.x)), static_cast<int>(std::lround(*previous.y)),
                         static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))));
    if (widthRaised && heightRaised) {
      throw std::runtime_error(
          "width and height were rounded to 1 pixel because it do not allows the value equal to or below zero.\n");
    }
    if (widthRaised) {
      throw std::runtime_error(
          "width was rounded to 1 pixel because it does not allows the value equal to or below zero.\n");
    }
    if (heightRaised) {
      throw std::runtime_error(
          "height was rounded to 1 pixel because it does not allows the value equal to or below zero.\n");
    }
  }
  if (previous.isMaximized) host.maximize();
}

}  // namespace

void WindowFrame::restore(const AppSettingsViewWindow& window, HostWindow& host, LogSink& log) {
  if (window.mode == ViewWindowSetupLocationMode::initial) return;
  try {
    restoreFrame(window.previous, host);
  } catch (const std::exception& error) {
    log.error(std::string(restoreFailurePrefix) + error.what());
  }
}

AppSettingsViewWindowPrevious WindowFrame::closingRecord(
    const AppSettingsViewWindowPrevious& stored, const ClosingWindow& closing,
    const AppSettingsViewWindowPreviousPainDividerPosition& shares) {
  AppSettingsViewWindowPrevious record = stored;
  record.isMaximized = closing.isMaximized && !closing.isMinimized;
  if (closing.isMinimized) return record;
  record.painDividerPosition = shares;
  if (closing.isMaximized) return record;
  if (closing.frame) {
    record.x = closing.frame->x();
    record.y = closing.frame->y();
    record.width = closing.frame->width();
    record.height = closing.frame->height();
  }
  return record;
}

}  // namespace tavrin
