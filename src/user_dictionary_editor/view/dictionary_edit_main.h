#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "user_dictionary_editor/dictionary_tab_page.h"
#include "user_dictionary_editor/view/dictionary_entry_list.h"

namespace tavrin {

// Makes the register page of a tab; the widget belongs to the caller's layout. None: a note that
// registering is not available in this version yet, with a way back to the list.
using RegisterPageFactory = std::function<QWidget*(DictionaryTabPage& page, QWidget* parent)>;

// The tab page of one dictionary kind: the read-only path of the dictionary in use above what the page
// shows (the loading text, a failure message, the entry list or the register page). It owns the page's
// controller; a new read, its end, or a change between list and register makes the content anew,
// everything else only refreshes the buttons.
class DictionaryEditMain : public QWidget {
  Q_OBJECT
 public:
  DictionaryEditMain(std::unique_ptr<DictionaryTabPage> page, bool showPath, RegisterPageFactory registerPage,
                     QWidget* parent = nullptr);
  ~DictionaryEditMain() override;

  DictionaryTabPage& page() { return *page_; }
  // The list page's table and buttons while it is shown.
  DictionaryEntryList* entryList() const { return entryList_; }
  QWidget* content() const { return content_; }

 private:
  void redraw();
  QWidget* makeContent();
  QWidget* makeRegisterPlaceholder();

  std::unique_ptr<DictionaryTabPage> page_;
  bool showPath_;
  RegisterPageFactory registerPage_;
  std::optional<DictionaryPageKey> shownKey_;
  QWidget* pathBar_ = nullptr;
  QPointer<QWidget> content_;
  QPointer<DictionaryEntryList> entryList_;
};

}  // namespace tavrin
