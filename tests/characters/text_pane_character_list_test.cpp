#include "characters/text_pane_character_list.h"

#include <gtest/gtest.h>

#include "character_pane_world.h"
#include "voice/character/character_drag_payload.h"

namespace tavrin {
namespace {

using Keys = std::vector<std::string>;
using test::CharacterPaneWorld;

TEST(TextPaneCharacterListTest, FollowsTheShowingListAndTheSelection) {
  CharacterPaneWorld world({"A", "B"}, {"u1"});
  TextPaneCharacterList link(world.list);
  int changes = 0;
  const Subscription counting = link.changed().listen([&changes] { ++changes; });

  EXPECT_EQ(link.showingKeyList(), (Keys{"A", "B", "u1"}));
  world.list.selectedKeyProvider().set("B");
  EXPECT_EQ(link.selectedKey(), "B");
  world.list.selectedKeyProvider().set("");
  EXPECT_EQ(link.selectedKey(), std::nullopt);

  world.list.filterProvider().setStandardCharacterVisibility(false);
  EXPECT_EQ(link.showingKeyList(), (Keys{"u1"}));
  EXPECT_GE(changes, 3);
  // A row dragged before the filter changed no longer matches what the text pane sees.
  EXPECT_EQ((CharacterDragPayload{0, "A"}).resolve(link.showingKeyList()), std::nullopt);
  EXPECT_EQ((CharacterDragPayload{0, "u1"}).resolve(link.showingKeyList()), "u1");
}

}  // namespace
}  // namespace tavrin
