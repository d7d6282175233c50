#pragma once

#include <QWidget>

#include "characters/view/character_pane_services.h"

class QVBoxLayout;

namespace tavrin {

class CharacterListFilter;
class CharacterListMenu;

// The character pane: the filter bar, a divider, the menu, and under them what the display status
// asks for (the full list, the narrow column, the list with the summary card, or the narrow column
// with the tuning panel). The content is hidden while no character is listed. Laid out at no less
// than 240 by 200 and clipped when the pane is smaller.
class CharacterListMain : public QWidget {
  Q_OBJECT
 public:
  explicit CharacterListMain(const CharacterPaneServices& services, QWidget* parent = nullptr);

  CharacterListFilter* filter() const { return filter_; }
  CharacterListMenu* menu() const { return menu_; }
  // The widget shown under the menu for the current display status; null while nothing is listed.
  QWidget* content() const { return content_; }

 private:
  void buildContent();

  const CharacterPaneServices& services_;
  QVBoxLayout* column_;
  CharacterListFilter* filter_;
  CharacterListMenu* menu_;
  QWidget* content_ = nullptr;
};

}  // namespace tavrin
