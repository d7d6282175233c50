#pragma once

#include <QRect>
#include <optional>

#include "app_model/settings/app_settings_view_window.h"
#include "core/log/log_sink.h"
#include "platform/host/host_window.h"

namespace tavrin {

// The main window's frame between runs: put back at start-up from the settings, and turned into the
// record the settings keep at close.
namespace WindowFrame {

inline constexpr const char* restoreFailurePrefix = "Exception occurred in _MainPageState.initState() #0\n";

// With `keepPrevious`: sets the stored frame (a width or height below 1 is raised to 1) and then
// maximises when the record says so. A raised size is logged as an error and keeps the maximised flag
// from being applied at this start. With `initial` the window keeps the size the entry gave it. The
// host moves a frame that lies off every screen onto the nearest one.
void restore(const AppSettingsViewWindow& window, HostWindow& host, LogSink& log);

// What the window looks like at close, as the close sequence read it from the host.
struct ClosingWindow {
  bool isMinimized = false;
  bool isMaximized = false;
  std::optional<QRect> frame;
};

// The record to store: a minimised window keeps the stored frame and shares (not maximised); a
// maximised one keeps the stored frame and stores the shares in force; otherwise the frame in force
// (or the stored values where there is none) and the shares in force.
AppSettingsViewWindowPrevious closingRecord(const AppSettingsViewWindowPrevious& stored, const ClosingWindow& closing,
                                            const AppSettingsViewWindowPreviousPainDividerPosition& shares);

}  // namespace WindowFrame

}  // namespace tavrin
