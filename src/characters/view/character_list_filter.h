#pragma once

#include <QWidget>

#include "characters/view/character_pane_services.h"
#include "controls/focus_node.h"
#include "controls/text_editing_controller.h"

class QHBoxLayout;
class QVBoxLayout;

namespace tavrin {

class CharacterListDisplaySettings;
class SearchTextField;
class TooltipIconButton;

// The filter bar: the search field ("キャラクターを検索") whose text is the filter text, the button that
// opens and closes the display-settings row, and that row while it is open. The field always shows the
// filter text of the filter state.
class CharacterListFilter : public QWidget {
  Q_OBJECT
 public:
  explicit CharacterListFilter(const CharacterPaneServices& services, QWidget* parent = nullptr);

  SearchTextField* searchField() const { return search_; }
  TooltipIconButton* settingsButton() const { return settingsButton_; }
  CharacterListDisplaySettings* displaySettings() const { return displaySettings_; }
  FocusNode& focusNode() { return focusNode_; }

 private:
  void buildSettings();

  const CharacterPaneServices& services_;
  TextEditingController text_;
  FocusNode focusNode_;
  SearchTextField* search_;
  QHBoxLayout* row_;
  QVBoxLayout* column_;
  TooltipIconButton* settingsButton_ = nullptr;
  CharacterListDisplaySettings* displaySettings_ = nullptr;
  bool shownSettings_ = false;
};

}  // namespace tavrin
