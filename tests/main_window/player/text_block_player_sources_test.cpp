#include "main_window/player/text_block_player_sources.h"

#include <gtest/gtest.h>

#include "controls/text_editing_controller.h"
#include "text_block_controller_world.h"

namespace tavrin {
namespace {

// The player reads of a block's text only whether it is empty: typing that keeps it so tells nothing,
// so the player does not work its enabling out from every block on each key.
TEST(TextBlockPlayerSourcesTest, TypingTellsThePlayerOnlyWhenABlockFillsOrEmpties) {
  test::ControllerWorld world;
  world.store.keyList().init(test::blocksWithTexts({"あ", ""}));
  VoiceAssetManager voices;
  LangAssetManager langs;
  LoadedDicNameListNotifier loaded;
  TextBlockPlayerSources sources(world.controller, world.characters, voices, langs, loaded);
  int told = 0;
  const Subscription watching = sources.listen([&] { ++told; });
  const auto keys = world.store.keys();
  TextEditingController& first = *world.store.blockOf(keys[0]).controller();
  TextEditingController& second = *world.store.blockOf(keys[1]).controller();

  first.setText(QStringLiteral("あい"));
  first.setSelection(TextSelection{1, 1});
  EXPECT_EQ(told, 0);
  second.setText(QStringLiteral("う"));
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(sources.block(keys[1]).hasText);
  first.setText(QString());
  EXPECT_EQ(told, 2);
  EXPECT_FALSE(sources.block(keys[0]).hasText);
}

}  // namespace
}  // namespace tavrin
