/*
 * Carries out the user's edits on the block list: moving, splitting, joining, deleting, copying
 * and adding blocks. Each operation first takes the controller's busy flag and gives up if it is
 * taken; the local `processing` holds it to the end of the function, waits included. Splits insert
 * the new blocks behind the old one and only then remove it, while joins write into the first
 * block and remove the second. Operations that wait for the engine find their block again before
 * touching the list. Exceptions end in the controller's log under the operation's name, and
 * successful changes mark the project unsaved.
 */
#include "text_blocks/text_block_operations.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include <QRegularExpression>
#include <QStringList>

#include "core/tuning/serif_styles_func.h"
#include "platform/delay.h"
#include "text_blocks/text_block_controller.h"

namespace tavrin {

namespace {

// Blank once every white space character is removed, the ideographic space of Japanese text
// included.
bool isBlank(const QString& text) {
  // Without the Unicode option `\s` matches ASCII white space only, and a text of ideographic
  // spaces would pass as content.
  static const QRegularExpression whiteSpace(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
  return QString(text).remove(whiteSpace).isEmpty();
}

// Keeps the order and does not trim: a piece with one visible character stays whole, its
// surrounding spaces included.
std::vector<QString> withoutBlankPieces(const std::vector<QString>& pieces) {
  std::vector<QString> kept;
  for (const QString& piece : pieces) {
    if (!isBlank(piece)) kept.push_back(piece);
  }
  return kept;
}

// The slider differences of a block reset to its character's values: all zero, style keys kept.
SerifSliderParameter resetSlider(const SerifSliderParameter& slider) {
  return SerifSliderParameter(0.0, 0.0, 0.0, 0.0, SerifStylesFunc::toInitStyles(slider.styles()));
}

// Where the block of `notifier` stands now; -1 once it has gone. An operation that awaited the engine
// looks its block up again with this: a project opened meanwhile replaces every block and numbers the
// new ones from 0 again, so neither the old index nor the old key is sure to name the same block.
int indexOfSameBlock(const TextBlockStore& store, int key, const std::shared_ptr<TextBlockNotifier>& notifier) {
  // The store is asked whether it has the key before its notifier is fetched. Comparing pointers
  // is reliable because the caller's shared pointer keeps the old notifier alive, so a new one
  // cannot sit at the same address.
  if (notifier->isReleased() || !store.contains(key) || store.notifierOf(key) != notifier) return -1;
  const std::vector<int>& keys = store.keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void TextBlockOperations::reorder(int oldIndex, int newIndex) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) return;
  try {
    // The key list takes the new index first, the reverse of this method's order. Moving 0 to 2 in
    // A, B, C takes A out and puts it at 2 of B, C, giving B, C, A. Equal indexes skip the move
    // but still select the block.
    if (oldIndex != newIndex) controller_.keyListProvider().reorder(newIndex, oldIndex);
    controller_.selectedIndexProvider().set(newIndex);
    controller_.services().log.debug("oldIndex " + std::to_string(oldIndex) + " -> newIndex " +
                                     std::to_string(newIndex));
    controller_.setProjectUnsaved();
  } catch (const std::exception& error) {
    controller_.logException("reorder", 0, error.what());
  }
}

QCoro::Task<bool> TextBlockOperations::splitOnEos(int index) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) co_return false;
  TextBlockStore& store = controller_.services().store;
  bool replaced = false;
  try {
    const int key = controller_.keyAt(index);
    const std::shared_ptr<TextBlockNotifier> notifier = store.notifierOf(key);
    // A copy, since the block can change or go during the wait.
    const std::string text = notifier->state().text();

    // The block is changed only once the engine has cut the text: a split that fails leaves it
    // exactly as it was, tuning and sliders included.
    std::vector<std::string> sentences;
    bool engineFailed = false;
    try {
      sentences = co_await controller_.services().engine.getSplitTextList(text);
    } catch (const std::exception&) {
      // Caught here and not by the outer handler: an engine failure gives the caller false without
      // a logged exception.
      engineFailed = true;
    }
    if (engineFailed) co_return false;
    std::vector<QString> pieces;
    for (const auto& sentence : sentences) pieces.push_back(QString::fromStdString(sentence));
    pieces = withoutBlankPieces(pieces);
    // The block itself may have gone while the engine worked (a project was opened).
    const int at = indexOfSameBlock(store, key, notifier);
    // A text that yields only blank pieces leaves the block in place, since removing it with
    // nothing inserted would lose it.
    if (pieces.empty() || at < 0) co_return false;

    // Read after the wait, so a character changed meanwhile is carried over to the pieces. It is a
    // copy because the list changes below.
    const TextBlock block = store.blockOf(key);
    const SerifSliderParameter slider = resetSlider(block.diffSliderParameter());
    TextBlockKeyListNotifier& keyList = controller_.keyListProvider();
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      // With the block at 2 and three pieces, they go to 3, 4 and 5 and move up to 2, 3 and 4 once
      // the old block is removed. The empty tuning matters: a new notifier counts its text as
      // analysed, so only the missing tuning makes reanalyze work on it.
      keyList.insertNewItem(block.characterKey(), at + 1 + static_cast<int>(k), slider, pieces[k].toStdString(),
                            TuningData());
      controller_.services().log.debug("split " + std::to_string(k) + " text: " + pieces[k].toStdString());
    }
    // Removed last, because a new key is the largest listed plus one: removing a block with the
    // largest key first would give that key to the first piece.
    keyList.removeAt(at);
    // Set as soon as the list has changed, so a failure while moving the focus still reports the
    // split as done.
    replaced = true;

    // The block after the first piece; the last block when the pieces end the list.
    const int last = static_cast<int>(store.keys().size()) - 1;
    // A single piece at the end of the list has no block behind it: with at and last both 0, the
    // focus goes to 0 instead of 1.
    controller_.movedFocusAndCursor(store.blockOf(controller_.keyAt(std::min(at + 1, last))), 0);
    controller_.setProjectUnsaved();
  } catch (const std::exception& error) {
    controller_.logException("splitOnEos", 0, error.what());
  }
  co_return replaced;
}

QCoro::Task<void> TextBlockOperations::splitOnNewline(int index) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) co_return;
  TextBlockStore& store = controller_.services().store;
  try {
    const int key = controller_.keyAt(index);
    const std::shared_ptr<TextBlockNotifier> notifier = store.notifierOf(key);
    // Copied before the reset below, so it still has the original sliders and tuning for the case
    // where the block is put back unsplit.
    const TextBlock block = notifier->state();
    // At a carriage return the pair is tried before the single character, so "a\r\nb" is cut once.
    // "a\n\nb" gives an empty middle line, which the blank filter drops.
    static const QRegularExpression lineBreak(QStringLiteral("\n|\r\n|\r"));
    const QStringList lines = block.controller()->qText().split(lineBreak);
    const std::vector<QString> pieces = withoutBlankPieces(std::vector<QString>(lines.begin(), lines.end()));

    // Zeroes the sliders that the pieces inherit. If the engine fails, control goes to the handler
    // below before the list is touched.
    co_await notifier->initTuningAll();
    // The block may have gone while the engine worked (a project was opened): nothing to split.
    const int at = indexOfSameBlock(store, key, notifier);
    if (at < 0) co_return;
    TextBlockKeyListNotifier& keyList = controller_.keyListProvider();
    // A text of nothing but blanks and line breaks: the block stays as it was read, under a new key.
    if (pieces.empty()) keyList.insertItem(at + 1, block);
    // Read from the notifier after the reset, unlike `block`, so the pieces start from the zeroed
    // sliders.
    const TextBlock reset = notifier->state();
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      keyList.insertNewItem(reset.characterKey(), at + 1 + static_cast<int>(k), reset.diffSliderParameter(),
                            pieces[k].toStdString(), TuningData());
      controller_.services().log.debug("split " + std::to_string(k) + " text: " + pieces[k].toStdString());
    }
    keyList.removeAt(at);
    // The first piece moved up to `at` when the old block left, so the focus lands on it;
    // splitOnEos goes to the block after its first piece instead.
    controller_.movedFocusAndCursor(store.blockOf(controller_.keyAt(at)), 0);
    controller_.setProjectUnsaved();
  } catch (const std::exception& error) {
    controller_.logException("splitOnNewline", 0, error.what());
  }
}

QCoro::Task<void> TextBlockOperations::splitOnCursorPosition(int index) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) co_return;
  TextBlockStore& store = controller_.services().store;
  // Declared outside the three try blocks because each stage hands its results to the next; the
  // numbers 0, 1 and 2 in the log tell which stage failed.
  int key = -1;
  std::shared_ptr<TextBlockNotifier> notifier;
  QString head;
  QString tail;
  try {
    key = controller_.keyAt(index);
    notifier = store.notifierOf(key);
    const TextBlock& block = notifier->state();
    const int caret = block.controller()->selection().baseOffset;
    // A negative offset means the field has no caret, so there is no place to cut.
    if (caret < 0) co_return;
    // Cut before the wait, so later typing does not shift the split. With "abcdef" and the caret
    // at 2, head is "ab" and tail "cdef"; at 0 head is empty, and it still becomes a block, since
    // blanks are not filtered here.
    head = block.controller()->qText().left(caret);
    tail = block.controller()->qText().mid(caret);
  } catch (const std::exception& error) {
    controller_.logException("splitOnCursorPosition", 0, error.what());
    co_return;
  }

  std::optional<TextBlock> reset;
  try {
    co_await notifier->initTuningAll();
    // Reads as an empty block if the notifier was released during the wait; the lookup in the next
    // stage then stops the split before this is used.
    reset = notifier->state();
  } catch (const std::exception& error) {
    controller_.logException("splitOnCursorPosition", 1, error.what());
    co_return;
  }

  try {
    // The block may have gone while the engine worked (a project was opened): nothing to split.
    const int at = indexOfSameBlock(store, key, notifier);
    if (at < 0) co_return;
    TextBlockKeyListNotifier& keyList = controller_.keyListProvider();
    keyList.insertNewItem(reset->characterKey(), at + 1, reset->diffSliderParameter(), head.toStdString(),
                          TuningData());
    keyList.insertNewItem(reset->characterKey(), at + 2, reset->diffSliderParameter(), tail.toStdString(),
                          TuningData());
    keyList.removeAt(at);
    // After the removal head stands at `at` and tail at `at + 1`, so position 0 of tail is where
    // the caret was in the undivided text.
    controller_.movedFocusAndCursor(store.blockOf(controller_.keyAt(at + 1)), 0);
    controller_.services().log.debug("text: " + head.toStdString() + "\n      " + tail.toStdString());
    controller_.setProjectUnsaved();
  } catch (const std::exception& error) {
    controller_.logException("splitOnCursorPosition", 2, error.what());
  }
}

QCoro::Task<void> TextBlockOperations::deleteItem(int index) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) co_return;
  TextBlockStore& store = controller_.services().store;
  try {
    const int count = static_cast<int>(store.keys().size());
    const int key = controller_.keyAt(index);
    std::optional<TextBlock> next;
    // Taken as a copy before the removal, which shifts the indexes. It stays empty when the last
    // block is being deleted.
    if (index < count - 1) next = store.blockOf(controller_.keyAt(index + 1));

    // Has to happen while the store still holds the block, as the node is reached through it.
    store.blockOf(key).focusNode()->release();
    controller_.keyListProvider().removeAt(index);

    if (next) {
      // The busy flag stays taken through the wait.
      co_await Delay::after(controller_.services().clock, std::chrono::milliseconds(500));
      // The copy shares ownership of its controller and focus node, so both still exist even if
      // that block left the list during the wait.
      controller_.movedFocusAndCursor(*next, 0);
    } else if (!store.keys().empty()) {
      // Deleting index 2 of three blocks moves to the new last block at index 1, with the cursor
      // behind its text. An emptied list gets no focus at all.
      const TextBlock& last = store.blockOf(store.keys().back());
      controller_.movedFocusAndCursor(last, static_cast<int>(last.controller()->qText().size()));
    }
    controller_.setProjectUnsaved();
    controller_.services().log.debug("index: " + std::to_string(index));
  } catch (const std::exception& error) {
    controller_.logException("delete", 0, error.what());
  }
}

void TextBlockOperations::copy(int index) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) return;
  try {
    const TextBlock& block = controller_.services().store.blockOf(controller_.keyAt(index));
    // Own controller and focus node, since the copied block would otherwise share them with the
    // original and follow its later typing. Tuning and sliders are kept.
    controller_.copiedItemProvider().set(
        block.withController(std::make_shared<TextEditingController>(block.controller()->qText()))
            .withFocusNode(std::make_shared<FocusNode>()));
    // Set after the item, so code reacting to the flag finds the copied block in place.
    controller_.isCopiedProvider().set(true);
    controller_.services().log.info("index: " + std::to_string(index) + "\nid: " + block.characterKey() +
                                    "\ntext: " + block.text());
  } catch (const std::exception& error) {
    controller_.logException("copy", 0, error.what());
  }
}

void TextBlockOperations::paste(int index) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) return;
  try {
    const TextBlock copied = controller_.copiedItemProvider().get();
    // The tuning comes along because the text is the same, so reanalyze has nothing to do unless
    // that tuning is empty. The new block gets its own controller, so the same copy can be pasted
    // repeatedly without the results sharing text.
    const int key = controller_.keyListProvider().insertNewItem(
        copied.characterKey(), index + 1, copied.diffSliderParameter(), copied.text(), copied.diffInternalTuning());
    controller_.movedFocusAndCursor(controller_.services().store.blockOf(key), 0);
    controller_.setProjectUnsaved();
    controller_.services().log.debug("index: " + std::to_string(index + 1) + "\nid: " + copied.characterKey() +
                                     "\ntext: " + copied.text());
  } catch (const std::exception& error) {
    controller_.logException("paste", 0, error.what());
  }
}

void TextBlockOperations::addNewItemUnderThis(int index) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) return;
  try {
    const TextBlock block = controller_.services().store.blockOf(controller_.keyAt(index));
    // Takes over the character and sliders of the block above but not its text or tuning. Empty
    // text with empty tuning is a settled state for reanalyze, so no analysis follows until
    // something is typed.
    const int key = controller_.keyListProvider().insertNewItem(
        block.characterKey(), index + 1, block.diffSliderParameter(), std::string(), TuningData());
    controller_.services().store.blockOf(key).focusNode()->requestFocus();
    controller_.setProjectUnsaved();
    controller_.services().log.debug("index: " + std::to_string(index + 1));
  } catch (const std::exception& error) {
    controller_.logException("addNewItemUnderThis", 0, error.what());
  }
}

void TextBlockOperations::addByCharacter(const std::string& characterKey) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) return;
  try {
    const int key = controller_.keyListProvider().addNewItem(characterKey);
    controller_.services().store.blockOf(key).focusNode()->requestFocus();
    controller_.services().log.debug("index: add last");
    controller_.setProjectUnsaved();
  } catch (const std::exception& error) {
    controller_.logException("addByCharacter", 0, error.what());
  }
}

void TextBlockOperations::bondWithNextItem(int index) { bond(index, "bondWithNextItem"); }

// Joining block 3 with its predecessor is the same as joining block 2 with its successor, so the
// earlier block survives in both directions.
void TextBlockOperations::bondWithPreviousItem(int index) { bond(index - 1, "bondWithPreviousItem"); }

void TextBlockOperations::bond(int firstIndex, const std::string& operation) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) return;
  try {
    TextBlockStore& store = controller_.services().store;
    // Both blocks are copied, as the references would not outlast the removal; the copies share
    // their controllers with the store, so writing through `first` changes the listed block.
    const TextBlock first = store.blockOf(controller_.keyAt(firstIndex));
    const TextBlock second = store.blockOf(controller_.keyAt(firstIndex + 1));
    const QString firstText = first.controller()->qText();
    // The seam, measured before the text grows: "abc" and "de" give "abcde" with the cursor at 3.
    const int join = static_cast<int>(firstText.size());
    // Only the text is joined. The first block keeps its key, tuning and sliders, and if its text
    // grew, the next reanalyze sees the difference and saves the old text for undo. The second
    // block's tuning goes with it.
    first.controller()->setText(firstText + second.controller()->qText());
    // The focus moves before the second block is removed, so it is not left on a block that is
    // about to go.
    controller_.movedFocusAndCursor(first, join);
    controller_.keyListProvider().removeAt(firstIndex + 1);
    controller_.services().log.debug("text: " + first.text() + "\ncursor: " + std::to_string(join));
    controller_.setProjectUnsaved();
  } catch (const std::exception& error) {
    controller_.logException(operation, 0, error.what());
  }
}

void TextBlockOperations::changeCharacter(int index, const std::string& characterKey) {
  const auto processing = controller_.tryBeginOperation();
  if (!processing) return;
  try {
    TextBlockStore& store = controller_.services().store;
    const int key = controller_.keyAt(index);
    CharacterState& characters = controller_.services().characters;
    // The old name is read before the change, after which the block only knows its new character
    // key.
    const std::string before = characters.characterProvider(store.blockOf(key).characterKey())->value().name();
    store.notifierOf(key)->changeCharacter(characterKey);
    // The block is fetched again, because changeCharacter has replaced the state held by the
    // notifier.
    store.blockOf(key).focusNode()->requestFocus();
    const std::string after = characters.characterProvider(characterKey)->value().name();
    controller_.services().log.debug("before: " + before + "\nafter: " + after);
    controller_.setProjectUnsaved();
  } catch (const std::exception& error) {
    controller_.logException("changeCharacter", 0, error.what());
  }
}

}  // namespace tavrin
