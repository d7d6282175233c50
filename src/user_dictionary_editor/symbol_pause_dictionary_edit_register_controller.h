#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "controls/text_editing_controller.h"
#include "platform/subscription.h"
#include "user_dictionary/symbol_pause_entry.h"

namespace tavrin {

// What the symbol-pause register page edits: the symbol and pause-length fields, the symbol's check
// and message, and the entry under edit. Made with the dialog's controller and kept for the whole run;
// each opening of the page starts it afresh from the entry it opens. UI thread only.
class SymbolPauseDictionaryEditRegisterController {
 public:
  static constexpr int minPauseLength = 80;
  static constexpr int maxPauseLength = 120000;

  SymbolPauseDictionaryEditRegisterController();
  SymbolPauseDictionaryEditRegisterController(const SymbolPauseDictionaryEditRegisterController&) = delete;
  SymbolPauseDictionaryEditRegisterController& operator=(const SymbolPauseDictionaryEditRegisterController&) = delete;

  // The entry at `position` of `entries` (a copy, registered by its symbol), or a new one of 80 ms.
  void open(const std::vector<SymbolPauseEntry>& entries, std::optional<int> position);

  TextEditingController& symbolField() { return symbol_; }
  TextEditingController& pauseField() { return pause_; }
  const QString& symbolError() const { return symbolError_; }
  bool isSymbolValid() const { return symbolValid_; }
  const SymbolPauseEntry& editingSymbolPauseEntry() const { return entry_; }

  // Rewrites the symbol field in its normal form, checks it and sets its message.
  void normalizeSymbolTextEditingField();
  // Focus loss of the symbol field: normalised, and the entry takes the symbol.
  void onSymbolFocusLost();
  // Enter in the pause field (its text already clamped).
  void onPauseSubmitted(const QString& text);
  // Before registering: the field's normal form into the entry, with the pause of the pause field and
  // no stored index yet. False, with the message set, when the symbol is not valid.
  bool takeFields();
  void setIndex(int index) { entry_ = entry_.withIndex(index); }

  // The pause field's text as a length within the bounds: empty gives the minimum, text too long to read
  // the maximum.
  static int pauseLengthOf(const QString& text);

  // Runs after every change the page shows; the page installs it while it is shown.
  void setOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

 private:
  void changed();

  TextEditingController symbol_;
  TextEditingController pause_;
  QString symbolError_;
  bool symbolValid_ = false;
  SymbolPauseEntry entry_;
  QString lastSymbol_;
  bool settingField_ = false;
  std::function<void()> onChanged_;
  Subscription symbolTyped_;
};

}  // namespace tavrin
