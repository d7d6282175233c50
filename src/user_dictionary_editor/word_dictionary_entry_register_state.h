#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "controls/text_editing_controller.h"
#include "core/log/log_sink.h"
#include "platform/subscription.h"
#include "platform/task_scope.h"
#include "user_dictionary/word_dictionary_manager.h"
#include "user_dictionary/word_entry.h"
#include "user_dictionary_editor/dictionary_tab_page.h"
#include "user_dictionary_editor/word_dictionary_edit_register_controller.h"

namespace tavrin {

// One opening of the word register page: the entry under edit, its headline and reading fields with
// their checks and messages, the part of speech and priority, the accent editor it feeds, and
// "登録". The fields' on-change rules run for what the user types; what the page writes into them
// itself (normalisation on focus loss) runs only the focus-loss rules. UI thread only.
class WordDictionaryEntryRegisterState {
 public:
  struct Services {
    WordDictionaryManager& manager;
    WordDictionaryEditRegisterController& controller;
    // The word tab; it outlives this state.
    DictionaryTabPage& page;
    LogSink& log;
  };

  // `entries`: the tab's read; `position`: the entry to edit (its copy is registered by headline), or
  // none for a new common noun of standard priority. The accent editor shows the entry from its start.
  WordDictionaryEntryRegisterState(Services services, std::vector<WordEntry> entries, std::optional<int> position);
  WordDictionaryEntryRegisterState(const WordDictionaryEntryRegisterState&) = delete;
  WordDictionaryEntryRegisterState& operator=(const WordDictionaryEntryRegisterState&) = delete;

  const WordEntry& editingWordEntry() const { return entry_; }
  // The state of the accent editor the page shows.
  TuningDataEditorController& tuningDataEditorController() { return services_.controller.tuningDataEditorController(); }
  TextEditingController& headlineField() { return headline_; }
  TextEditingController& readingField() { return reading_; }
  bool isHeadlineValid() const { return headlineValid_; }
  bool isReadingValid() const { return readingValid_; }
  const QString& headlineError() const { return headlineError_; }
  const QString& readingError() const { return readingError_; }
  bool isRegistering() const { return registering_; }
  // "登録": both fields valid and no registration running.
  bool isRegisterEnabled() const { return headlineValid_ && readingValid_ && !registering_; }
  // The priority the drop-down shows: none for a priority that has no name.
  std::optional<int> priorityChoice() const;

  // Focus-loss rules.
  void normalizeHeadline();
  void normalizeAndSetYomi();
  // What the accent editor reports after each change.
  void onAccentChanged(const TuningEditData& data);
  void setWordType(WordTypeEnum type);
  void setPriority(int priority);

  // Writes the entry (replacing the last list entry of the same headline, else appending), reloads the
  // dictionary and returns the tab to its list with the entry selected. Does nothing while "登録" is
  // disabled. A refused write shows the error alert and keeps the page as it was.
  void registerEntry();

  // Runs after every change the page shows.
  void setOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

 private:
  enum class Unreadable { ignore, report };

  void onHeadlineTyped(const QString& text);
  // The reading rules of typing (`ignore`) and of focus loss (`report`).
  void applyYomi(const QString& text, Unreadable unreadable);
  void showEntryInEditor();
  void setField(TextEditingController& field, const QString& text);
  QCoro::Task<> registerFlow();
  void changed();

  Services services_;
  std::vector<WordEntry> entries_;
  WordEntry entry_;
  TextEditingController headline_;
  TextEditingController reading_;
  QString lastHeadline_;
  QString lastReading_;
  bool settingField_ = false;
  bool headlineValid_ = false;
  bool readingValid_ = false;
  QString headlineError_;
  QString readingError_;
  bool registering_ = false;
  std::function<void()> onChanged_;
  Subscription headlineTyped_;
  Subscription readingTyped_;
  TaskScope tasks_;
};

}  // namespace tavrin
