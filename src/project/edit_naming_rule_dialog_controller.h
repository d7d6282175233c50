#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QCoro/QCoroTask>
#include <QString>

#include "controls/focus_node.h"
#include "controls/num_edit_form_controller.h"
#include "controls/text_editing_controller.h"
#include "core/log/log_sink.h"
#include "platform/clock.h"
#include "platform/subscription.h"
#include "project/naming_rule_store.h"

namespace tavrin {

// The naming-rule editor: the pattern picked from presets or built from tokens inserted at the
// caret, with the text length and the number of digits of the tokens from two number fields; on OK
// the pattern and both numbers are stored. One per process: the selected tab and the recorded caret
// stay from one showing to the next, the three fields are refilled by `init`. UI thread only.
class EditNamingRuleDialogController {
 public:
  struct Services {
    NamingRuleStore& store;
    Clock& clock;
    LogSink& log;
  };
  struct Preset {
    QString label;
    QString pattern;
  };
  struct Token {
    QString label;
    QString text;
  };
  enum class Tab { presets = 0, custom = 1 };

  explicit EditNamingRuleDialogController(Services services);

  // The eleven ready-made patterns in display order; the last four name a subfolder.
  static const std::vector<Preset>& presets();
  // "年月日", "時分秒", "キャラクター名" (in English "Character name") and "プロジェクト名".
  std::vector<Token> fixedTokens() const;

  // When the view is created: the rule field takes the focus and the caret is recorded from then
  // on; the fields get the stored pattern and numbers (with a warning each when unreadable).
  void init();
  // When the view goes away: the caret is no longer recorded.
  void dispose() { isRecordingCaret_ = false; }

  // Enter and Esc reach the frame only while none of the three fields holds the focus.
  bool isEnterKeyAndEscKeyInputEnabled() const;

  // The rule field lost the focus: its selection start becomes the recorded caret.
  void onRuleFieldFocusLost();
  // Enter in the rule field or a click outside it.
  void requestFocusToDialog();
  void updateSelectedTabIndex(Tab tab);
  void onPresetButtonPressed(const QString& pattern);
  void onTextButtonPressed();
  void onBlockNumButtonPressed();
  // Inserts `token` at the recorded caret (at the end when that is not in the text) and moves the
  // caret behind it.
  void addTextToNamingRuleTextField(const QString& token);
  void onTextWordCountFormEditingComplete();
  void onBlockNumWordCountFormEditingComplete();
  // Drops the characters no file name may hold, in the field itself.
  void normalizeNamingRuleTextField();
  // OK: the field normalised, then the rule stored. Failures go to the caller.
  QCoro::Task<void> onPressedOk();

  Tab selectedTab() const { return selectedTab_; }
  int recordedCaret() const { return caret_; }

  TextEditingController ruleText;
  FocusNode ruleFocus;
  TextEditingController textLengthText;
  FocusNode textLengthFocus;
  TextEditingController numberDigitText;
  FocusNode numberDigitFocus;
  // The dialog frame's own focus.
  FocusNode dialogFocus;
  NumEditFormController textLengthForm;
  NumEditFormController numberDigitForm;
  // The scroll position of the preset list, kept between showings.
  int presetScrollPosition = 0;
  // Redraws the view that shows the dialog; installed by the view each time it is built.
  std::function<void()> rebuild;

 private:
  // Gives the rule field the focus with a collapsed caret at the recorded place; at the end, with
  // `warning` logged, when that place is not in the text.
  void focusRuleAt(const char* warning);
  void refresh() {
    if (rebuild) rebuild();
  }

  Services services_;
  int caret_ = 0;
  Tab selectedTab_ = Tab::presets;
  bool isRecordingCaret_ = false;
  Subscription caretRecording_;
};

}  // namespace tavrin
