#pragma once

#include <QCoro/QCoroTask>
#include <QPoint>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

class YomiEditDialogController;

// One row of a popup menu of the pause controls and the kana row: a check mark (green when ticked,
// otherwise blank), a gap and the text; or a thin separator line that cannot be chosen.
struct CheckMenuEntry {
  std::string text;
  bool checked = false;
  bool separator = false;

  static CheckMenuEntry separatorLine() { return {std::string(), false, true}; }
  bool operator==(const CheckMenuEntry&) const = default;
};

struct CheckMenu {
  std::vector<CheckMenuEntry> entries;
  // Between the check mark and the text.
  int gap = 8;

  bool operator==(const CheckMenu&) const = default;
};

// What the free pause length dialog opens with (whole milliseconds).
struct FreeLengthPauseEditDialogSettings {
  std::string title;
  int initialMsec = 0;
  int minimumMsec = 80;
  int maximumMsec = 120000;

  bool operator==(const FreeLengthPauseEditDialogSettings&) const = default;
};

// The menus and dialogs that the pause controls and the kana row open, as their controllers see
// them: each completes when it has closed. The widgets serve them; tests script the answers.
// UI thread only.
class TuningEditPrompts {
 public:
  virtual ~TuningEditPrompts() = default;
  // Opens `menu` at the screen position `globalPosition`; completes with the index of the chosen
  // entry, or none when the menu was dismissed.
  virtual QCoro::Task<std::optional<int>> showCheckMenu(CheckMenu menu, QPoint globalPosition) = 0;
  // Completes with the new length, or none when the dialog was cancelled or dismissed.
  virtual QCoro::Task<std::optional<int>> showFreeLengthPauseEditDialog(FreeLengthPauseEditDialogSettings settings) = 0;
  // Shows the reading dialog over `dialog`, which decides on every OK whether it closes; completes
  // once it has closed. `dialog` outlives the task.
  virtual QCoro::Task<void> showYomiEditDialog(YomiEditDialogController& dialog) = 0;
};

}  // namespace tavrin
