#pragma once

#include <map>
#include <optional>
#include <string>

#include <QWidget>

#include "platform/subscription.h"
#include "text_blocks/block_select_key_handler.h"
#include "text_blocks/text_editor_services.h"

class QScrollArea;
class QVBoxLayout;
class QVariantAnimation;

namespace tavrin {

class BlockSelectBar;
class CharacterIconSource;
class OverflowClipping;
class TextAreaMenu;
class TextEditorAddTarget;
class TextEditorCard;
class TextEditorCardCheckBox;

// The text pane: the scrollable list of block cards in key-list order under the floating block
// menu row, the add target below the last card, and in block-select mode the ticks and the bar at
// the bottom. The whole pane takes characters dropped on it (a block for that character at the end)
// and, in block-select mode, the keys no text field took. Cards keep their identity while blocks are
// added, removed or moved, so typing relays out and repaints one card only.
class TextEditorMain : public QWidget {
  Q_OBJECT
 public:
  TextEditorMain(const TextEditorServices& services, const CharacterIconSource& icons, QWidget* parent = nullptr);
  ~TextEditorMain() override;

  // Builds the pane again from the controller's flags; the controller calls it when block-select mode
  // or its flags change.
  void rebuild();

  // The card wrapper of a listed block key; null for others.
  TextEditorCardCheckBox* wrapperOf(int textBlockKey) const;
  TextEditorCard* cardOf(int textBlockKey) const;
  TextEditorCard* cardAt(int index) const;
  TextAreaMenu* textAreaMenu() const { return menu_; }
  TextEditorAddTarget* addTarget() const { return addTarget_; }
  BlockSelectBar* blockSelectBar() const { return bar_; }
  QScrollArea* scrollArea() const { return scroll_; }
  std::optional<std::string> paneCandidate() const { return paneCandidate_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void syncCards();
  void placeOverlays();
  void setPaneCandidate(std::optional<std::string> characterKey);
  double fieldHeightAt(int index) const;

  TextEditorServices services_;
  const CharacterIconSource& icons_;
  BlockSelectKeyHandler keyHandler_;
  OverflowClipping* clipping_;
  QWidget* content_;
  QScrollArea* scroll_;
  QWidget* list_;
  QVBoxLayout* listLayout_;
  QWidget* endSpace_;
  TextEditorAddTarget* addTarget_;
  TextAreaMenu* menu_;
  BlockSelectBar* bar_;
  QVariantAnimation* scrollAnimation_;
  std::map<int, TextEditorCardCheckBox*> wrappers_;
  std::optional<std::string> paneCandidate_;
  bool builtMode_ = false;
  Subscription keysSubscription_;
  Subscription enabledSubscription_;
  Subscription scrollSubscription_;
};

}  // namespace tavrin
