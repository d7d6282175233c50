#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/selectable_table_controller.h"
#include "controls/text_editing_controller.h"
#include "user_dictionary_editor/dictionary_edit_kinds.h"
#include "user_dictionary_editor/user_dictionary_edit_list_controller.h"
#include "user_dictionary_editor/user_dictionary_editor_enum.h"
#include "user_dictionary_editor/user_dictionary_editor_texts.h"

namespace tavrin {

// What a tab page shows under its path bar.
enum class DictionaryTabContent { failure, loading, registerPage, listPage };

// Identifies one made page: a page is made anew when this changes (a new read, the end of a read, list
// and register pages in turn), and only redrawn otherwise (a new selection, a delete starting).
struct DictionaryPageKey {
  DictionaryTabContent content = DictionaryTabContent::loading;
  int readGeneration = 0;

  bool operator==(const DictionaryPageKey&) const = default;
};

// One tab page of the dictionary dialog, whatever its kind: what it shows, its selection, its buttons and
// the operations that its list page and register page call. The views are written against it; each kind
// implements it once (DictionaryTabPageController). UI thread only.
class DictionaryTabPage {
 public:
  virtual ~DictionaryTabPage() = default;

  virtual UserDictionaryEditorEnum editor() const = 0;
  virtual DictionaryTabContent content() const = 0;
  // The failure page's message; empty unless the content is a failure.
  virtual QString failureText() const = 0;
  virtual DictionaryPageKey pageKey() const = 0;

  virtual UserDictionaryEditListController& listController() = 0;

  // The list page's table, made anew for each list page, with the page's selection and rows; the
  // table reports the chosen row's position in the entry list to `setSelection`.
  virtual DictionaryListColumns columns() const = 0;
  virtual std::unique_ptr<SelectableTableController> makeTable() = 0;

  virtual std::optional<int> selectedIndex() const = 0;
  virtual void setSelection(std::optional<int> index) = 0;

  virtual bool isDeleteEnabled() const = 0;
  virtual bool isEditEnabled() const = 0;
  virtual bool isNewRegistrationEnabled() const = 0;
  // Deletes the selected entry at once, without asking; the page reads the dictionary again afterwards.
  virtual void deleteSelected() = 0;
  // To the register page for a new entry (no selection), or for the selected one.
  virtual void newRegistration() = 0;
  virtual void edit() = 0;

  // What the register pages call when they are done.
  virtual void backToList() = 0;
  // A new read of the dictionary (true) or none (false); the page redraws.
  virtual void updateRead(bool readAgain) = 0;
  virtual void showError(const QString& message, const QString& detail) = 0;

  // The view's redraw; the page calls it after every change it makes.
  void setRedraw(std::function<void()> redraw) { viewRedraw_ = std::move(redraw); }

 protected:
  void redrawView() {
    if (viewRedraw_) viewRedraw_();
  }

 private:
  std::function<void()> viewRedraw_;
};

}  // namespace tavrin
