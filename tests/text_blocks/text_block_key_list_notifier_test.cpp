/*
 * Checks the ordered list of block keys together with the store that keeps a block and a notifier
 * behind each key. A new key is one more than the largest listed, while the place in the list is
 * the order shown, so the two soon differ. Changes to the list have to add or drop blocks in step,
 * since watchers look up blocks as soon as they hear of a change. The later tests cover the
 * store's side: what an unknown key leads to, what a key given out again finds, and what happens
 * to notifiers when the store is destroyed.
 */
#include "text_blocks/text_block_key_list_notifier.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "text_block_fakes.h"

namespace tavrin {
namespace {

using test::blocksWithTexts;
using test::TextBlocksWorld;

TEST(TextBlockKeyListTest, InitNumbersOnFromTheKeysShownAndReplacesTheWholeMap) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  const auto first = blocksWithTexts({"a", "b", "c"});
  // On an empty list numbering starts at 0. Each block takes over its new key as text and keeps
  // the controller it came with.
  keys.init(first);
  EXPECT_EQ(keys.get(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(world.store.blockOf(1).key(), "1");
  EXPECT_EQ(world.store.blockOf(1).controller(), first[1].controller());

  keys.init(blocksWithTexts({"d", "e"}));
  keys.init(blocksWithTexts({"f", "g", "h", "i", "j"}));  // now 5..9 after 3, 4
  // The list being replaced ends at 9, so the new keys start at 10 and none of them can be
  // mistaken for an old one. Old blocks have to leave the store as well, which the check on key 9
  // shows.
  keys.init(blocksWithTexts({"x", "y", "z"}));
  EXPECT_EQ(keys.get(), (std::vector<int>{10, 11, 12}));
  EXPECT_FALSE(world.store.contains(9));
  EXPECT_EQ(world.store.itemList().size(), 3u);
  EXPECT_EQ(world.store.blockOf(12).text(), "z");

  keys.init({});
  EXPECT_TRUE(keys.get().empty());
  EXPECT_TRUE(world.store.itemList().empty());
}

struct NextKeyCase {
  const char* name;
  std::vector<int> listed;
  int expected;
};

class NextKeyTest : public ::testing::TestWithParam<NextKeyCase> {};

// Gaps are not filled: with 0, 3 and 5 listed the next key is 6, although 1, 2 and 4 are free.
TEST_P(NextKeyTest, ANewKeyIsOneMoreThanTheLargestListed) {
  const NextKeyCase& c = GetParam();
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  // Build the listed keys by adding up to the largest and removing the others.
  const int largest = c.listed.empty() ? -1 : *std::max_element(c.listed.begin(), c.listed.end());
  // Starting from an empty list, the additions hand out 0, 1, 2 and so on, so key k exists after
  // pass k.
  for (int k = 0; k <= largest; ++k) keys.addNewItem("alice");
  for (int k = largest; k >= 0; --k) {
    if (std::find(c.listed.begin(), c.listed.end(), k) == c.listed.end()) {
      // removeAt takes a position, not a key, and positions shift as keys are removed, so the key
      // is looked up each time. For 0, 3, 5 the loop removes 4, 2 and 1.
      keys.removeAt(static_cast<int>(std::find(keys.get().begin(), keys.get().end(), k) - keys.get().begin()));
    }
  }
  EXPECT_EQ(keys.addNewItem("alice"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextKeyTest,
                         ::testing::Values(NextKeyCase{"empty", {}, 0}, NextKeyCase{"gapKept", {0, 3, 5}, 6},
                                           NextKeyCase{"largestGone", {0, 1}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextBlockKeyListTest, RemovingTheLargestKeyGivesItOutAgain) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  keys.init(blocksWithTexts({"a", "b", "c"}));
  keys.removeAt(2);
  // With 0 and 1 left, the largest plus one is 2 again. A key is therefore unique only among the
  // listed ones, and nothing may hold on to it after its block is removed.
  EXPECT_EQ(keys.insertNewItem("alice", 2, {}), 2);
}

TEST(TextBlockKeyListTest, InsertNewItemMakesAFreshBlockWithTheGivenSliders) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  keys.init(blocksWithTexts({"a", "b"}));
  const SerifSliderParameter slider(0.1, 0.2, 0.3, 0.4, {{"happy", SerifStyle("Happy", 0.5)}});
  const int key = keys.insertNewItem("bob", 1, slider);
  // The new key is 2, the largest plus one, but it stands at position 1, between the two older
  // keys.
  EXPECT_EQ(keys.get(), (std::vector<int>{0, 2, 1}));
  const TextBlock& block = world.store.blockOf(key);
  EXPECT_EQ(block.text(), "");
  EXPECT_TRUE(block.diffInternalTuning().sentenceList().empty());
  EXPECT_EQ(block.diffSliderParameter(), slider);
  EXPECT_EQ(block.key(), "2");
  EXPECT_TRUE(block.writeOutCheckBoxStatus());

  // Position 3 equals the length of the list, which is allowed and appends.
  const int appended = keys.insertNewItem("bob", 3, slider, std::string("末尾"), test::makeTuning(1, 1));
  EXPECT_EQ(keys.get().back(), appended);
  EXPECT_EQ(world.store.blockOf(appended).diffInternalTuning(), test::makeTuning(1, 1));
  // Four keys are listed now, so position 9 is beyond the end. The call has to throw before it
  // adds anything, hence the unchanged size.
  EXPECT_THROW(keys.insertNewItem("bob", 9, slider), RangeError);
  EXPECT_EQ(keys.get().size(), 4u);
}

TEST(TextBlockKeyListTest, InsertItemKeepsTheBlocksOwnKeyText) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  keys.init(blocksWithTexts({"a"}));
  const TextBlock original = world.store.blockOf(0);
  // The block is listed under key 1 but still says "0", unlike a block made by insertNewItem. The
  // text from key() is therefore no sure way back to the list key.
  const int key = keys.insertItem(0, original);
  EXPECT_EQ(key, 1);
  EXPECT_EQ(world.store.blockOf(1).key(), "0");
  EXPECT_EQ(keys.get(), (std::vector<int>{1, 0}));
}

TEST(TextBlockKeyListTest, AddNewItemGivesTheCharactersStylesAtZero) {
  TextBlocksWorld world;
  const int key = world.store.keyList().addNewItem("bob");
  // Style names come from the character and each weight starts at 0, while insertNewItem takes
  // whatever sliders it is given.
  EXPECT_EQ(world.store.blockOf(key).diffSliderParameter(),
            SerifSliderParameter(0, 0, 0, 0, {{"happy", SerifStyle("Joyful", 0)}, {"sad", SerifStyle("Sad", 0)}}));
  EXPECT_EQ(world.store.blockOf(key).characterKey(), "bob");
}

TEST(TextBlockKeyListTest, WatchersOfTheListFindEveryListedBlockAndNoRemovedOne) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  std::vector<std::string> problems;
  // The listener runs during each change, so it sees the store exactly as a watcher would: new
  // blocks have to be stored, and removed ones gone, by the time the list is announced.
  auto subscription = keys.listen([&](const std::vector<int>& list) {
    for (int key : list) {
      if (!world.store.contains(key)) problems.push_back("missing " + std::to_string(key));
    }
    // The changes below hand out keys no higher than 5, so looking up to 19 covers them all.
    for (int key = 0; key < 20; ++key) {
      if (world.store.contains(key) && std::find(list.begin(), list.end(), key) == list.end()) {
        problems.push_back("stale " + std::to_string(key));
      }
    }
  });
  keys.init(blocksWithTexts({"a", "b"}));
  keys.insertNewItem("alice", 0, {});
  keys.insertItem(1, world.store.blockOf(0));
  keys.addNewItem("bob");
  keys.reorder(0, 3);
  keys.removeAt(2);
  keys.init(blocksWithTexts({"c"}));
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty vector.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(TextBlockKeyListTest, ReorderMovesOneKeyAndLeavesTheBlocksAlone) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  keys.init(blocksWithTexts({"A", "B", "C"}));
  auto notifierOfA = world.store.notifierOf(0);
  // The first argument is the destination and the second the source: key 0 moves from position 0
  // to position 1.
  keys.reorder(1, 0);
  EXPECT_EQ(keys.get(), (std::vector<int>{1, 0, 2}));
  // A destination past the end means the last place, so key 1 goes from the front to the back.
  keys.reorder(5, 0);
  EXPECT_EQ(keys.get(), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(world.store.notifierOf(0), notifierOfA);
  EXPECT_EQ(world.store.blockOf(0).text(), "A");
}

// Guards against asking for a key that is not listed: it once gave a second notifier over the last
// block, and two notifiers then wrote one block from diverging states.
TEST(TextBlockStoreTest, AnUnknownKeyReadsTheStandbyBlockAndWritesNowhere) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  keys.init(blocksWithTexts({"a", "last"}));
  auto last = world.store.notifierOf(1);
  last->setSliderParameter(SerifSliderParameter(0.5, 0, 0, 0));
  world.edits.clear();

  // An unlisted key yields the shared standby notifier instead of an error. It carries key -1 and
  // an empty block, so callers can read it without a check.
  auto unknown = world.store.notifierOf(7);
  EXPECT_EQ(unknown, world.store.standbyNotifier());
  EXPECT_EQ(unknown->key(), -1);
  EXPECT_EQ(unknown->state().text(), "");
  EXPECT_EQ(unknown->state().characterKey(), "");
  // The last block holds 0.5, so a 9 written through to it would show at once.
  unknown->setSliderParameter(SerifSliderParameter(9, 0, 0, 0));
  unknown->saveHistory();
  TextBlocksWorld::run(unknown->reanalyze());

  EXPECT_EQ(world.store.blockOf(1).diffSliderParameter().volume(), 0.5);
  EXPECT_EQ(world.store.notifierOf(1), last);
  EXPECT_TRUE(last->history().undoHistory().empty());
  EXPECT_TRUE(world.edits.empty());
  EXPECT_EQ(world.engine.analyses, 0);
}

// Guards against a key given out again meeting the notifier (state and history) of the removed block.
TEST(TextBlockStoreTest, AKeyGivenOutAgainMeetsAFreshNotifier) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  keys.init(blocksWithTexts({"a", "old"}));
  auto old = world.store.notifierOf(1);
  // Gives the old notifier both a history entry and a changed slider, so that reuse under the same
  // key could be noticed.
  old->saveHistory();
  old->setSliderParameter(SerifSliderParameter(0.5, 0, 0, 0));
  keys.removeAt(1);

  const int key = keys.insertNewItem("alice", 1, {}, std::string("new"));
  ASSERT_EQ(key, 1);
  auto fresh = world.store.notifierOf(1);
  EXPECT_NE(fresh, old);
  EXPECT_TRUE(old->isReleased());
  EXPECT_EQ(fresh->state().text(), "new");
  EXPECT_TRUE(fresh->history().undoHistory().empty());
  // With an inherited history this undo would bring back the text "old"; on an empty list it does
  // nothing.
  fresh->undo();
  EXPECT_EQ(fresh->state().text(), "new");
}

TEST(TextBlockStoreTest, OneNotifierPerKeyForTheBlocksWholeLifeAndEditsNameTheirBlock) {
  TextBlocksWorld world;
  auto& keys = world.store.keyList();
  keys.init(blocksWithTexts({"a", "b"}));
  auto first = world.store.notifierOf(1);
  keys.insertNewItem("alice", 0, {});
  // The keys go from 2, 0, 1 to 0, 1, 2. Key 1 changes position twice in this test, yet its
  // notifier stays the same because lookup goes by key.
  keys.reorder(2, 0);
  EXPECT_EQ(world.store.notifierOf(1), first);

  world.edits.clear();
  first->setWriteOutCheckBoxStatus(false);
  world.store.changeCharacter(0, "bob");
  // Edits are recorded in call order, whether made on the notifier or through the store. The empty
  // second member means that no single sentence is named.
  EXPECT_EQ(world.edits, (std::vector<TextBlockEdit>{{1, std::nullopt}, {0, std::nullopt}}));
  EXPECT_FALSE(world.store.blockOf(1).writeOutCheckBoxStatus());
  EXPECT_EQ(world.store.characterKeyOf(0), "bob");
  EXPECT_EQ(world.store.blockKeys(), keys.get());
}

TEST(TextBlockStoreTest, TheStoreReleasesEveryNotifierWhenItGoes) {
  // Declared outside the block so that the notifier outlives the store it came from.
  std::shared_ptr<TextBlockNotifier> survivor;
  {
    TextBlocksWorld world;
    survivor = world.addBlock("あ。");
  }
  EXPECT_TRUE(survivor->isReleased());
  // The store no longer exists here, so a released notifier must drop the write rather than pass
  // it on.
  survivor->setTuning(test::makeTuning(1, 1));
  EXPECT_TRUE(survivor->state().diffInternalTuning().sentenceList().empty());
}

}  // namespace
}  // namespace tavrin
