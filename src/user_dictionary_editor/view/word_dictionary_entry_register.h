#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "controls/view/my_dropdown_button.h"
#include "tuning_editor/view/tuning_gesture_host.h"
#include "user_dictionary/word_type_enum.h"
#include "user_dictionary_editor/word_dictionary_entry_register_state.h"

class QLabel;
class QLineEdit;

namespace tavrin {

class Clock;
class MyIconTextButton;
class TuningAccentMain;
class WordTuningBar;

// The word register page: headline and reading with their messages, part of speech and priority, the
// accent editor of the word, and "登録" / "キャンセル". A thin view of its state, which it owns. Without
// `gestures` the accent editor's pause controls only show the pauses.
class WordDictionaryEntryRegister : public QWidget {
  Q_OBJECT
 public:
  // `clock` must outlive the widget. `bar`, the play button over the accent editor, may be null.
  WordDictionaryEntryRegister(std::unique_ptr<WordDictionaryEntryRegisterState> state, DictionaryTabPage& page,
                              Clock& clock, WordTuningBar* bar = nullptr,
                              std::optional<TuningGestureHost::Services> gestures = std::nullopt,
                              QWidget* parent = nullptr);
  ~WordDictionaryEntryRegister() override;

  WordDictionaryEntryRegisterState& state() { return *state_; }
  QLineEdit* headlineField() const { return headline_; }
  QLineEdit* readingField() const { return reading_; }
  QLabel* headlineError() const { return headlineError_; }
  QLabel* readingError() const { return readingError_; }
  MyDropdownButton<WordTypeEnum>* wordTypeButton() const { return wordType_; }
  MyDropdownButton<int>* priorityButton() const { return priority_; }
  TuningAccentMain* accentEditor() const { return accent_; }
  WordTuningBar* tuningBar() const { return bar_; }
  MyIconTextButton* registerButton() const { return register_; }
  MyIconTextButton* cancelButton() const { return cancel_; }

 private:
  void refresh();
  void onRegisterPressed();

  std::unique_ptr<WordDictionaryEntryRegisterState> state_;
  std::unique_ptr<TuningGestureHost> gestureHost_;
  DictionaryTabPage& page_;
  QLineEdit* headline_;
  QLineEdit* reading_;
  QLabel* headlineError_;
  QLabel* readingError_;
  MyDropdownButton<WordTypeEnum>* wordType_;
  MyDropdownButton<int>* priority_;
  TuningAccentMain* accent_;
  WordTuningBar* bar_;
  MyIconTextButton* register_;
  MyIconTextButton* cancel_;
  std::optional<bool> registerEnabled_;
};

}  // namespace tavrin
