#pragma once

#include <QWidget>

#include "text_blocks/text_editor_services.h"

namespace tavrin {

class MyIconTextButton;

// The bar at the bottom left of the pane in block-select mode: the select-all button above its right
// end, then the write-out and cancel buttons with the hint.
class BlockSelectBar : public QWidget {
  Q_OBJECT
 public:
  explicit BlockSelectBar(const TextEditorServices& services, QWidget* parent = nullptr);

  // Reads the mode's flags again.
  void refresh();
  MyIconTextButton* selectAllButton() const { return selectAll_; }
  MyIconTextButton* writeOutButton() const { return writeOut_; }
  MyIconTextButton* cancelButton() const { return cancel_; }

 private:
  TextEditorServices services_;
  MyIconTextButton* selectAll_;
  MyIconTextButton* writeOut_;
  MyIconTextButton* cancel_;
};

}  // namespace tavrin
