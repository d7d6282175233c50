/*
 * Exercises the character state, in which a key list and a map of characters change together and a
 * cell for one key writes its edits through to the map. The first fixture uses the state alone.
 * The second adds a settings controller, installed voices and a real file in a temporary
 * directory, so a change can be checked both in the cell and on disk. Tests fill the state first,
 * by `init` or by loading the file, because a cell takes its starting value from the map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fakes.h"
#include "support/temp_dir.h"
#include "voice/character/character_settings_controller.h"
#include "voice/character/character_state.h"

namespace tavrin {
namespace {

using test::RecordingLog;

// The voice name is the same for each result, so tests tell characters apart by name.
Character named(const std::string& name) { return Character().withName(name).withVoiceName("V"); }

class CharacterStateTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: `state` is constructed from `log`, and `keys` refers
  // to the notifier inside `state`, so this order has to stay.
  RecordingLog log;
  CharacterState state{log};
  CharacterKeyListNotifier& keys = state.characterKeyListProvider();
};

TEST_F(CharacterStateTest, InitWithNoCharactersLogsAndEmptiesTheMap) {
  // The first `init` gives the second one something to clear. The listener is attached in between,
  // so the count covers the emptying alone.
  keys.init({named("A")});
  int published = 0;
  auto subscription = keys.listen([&](const auto&) { ++published; });
  keys.init({});
  EXPECT_TRUE(log.has(LogSink::Level::info, "Character/Speaker is not exist."));
  EXPECT_TRUE(state.characterMap().empty());
  EXPECT_TRUE(keys.get().empty());
  EXPECT_EQ(published, 1);
}

TEST_F(CharacterStateTest, ListOperationsKeepTheMapInStep) {
  keys.init({named("X"), named("Y"), named("A"), named("Z")});
  // Index 2 is the place of A, and B takes over that place in the list.
  keys.replaceItem(2, named("A"), named("B"));
  EXPECT_EQ(keys.get(), (std::vector<std::string>{"X", "Y", "B", "Z"}));
  EXPECT_FALSE(state.characterMap().contains("A"));
  EXPECT_TRUE(state.characterMap().contains("B"));

  // Index 4 equals the length of the list, so this appends and gives X, Y, B, Z, N. Removing X
  // then leaves Y at index 0 for `removeAt`.
  keys.insertNewItem(4, named("N"));
  keys.removeItem("X");
  keys.removeAt(0);
  EXPECT_EQ(keys.get(), (std::vector<std::string>{"B", "Z", "N"}));
  // The map has its own order. Replacing A put B behind Z as a new key, while the list kept B in
  // A's old place.
  EXPECT_EQ(state.characterMap().keys(), (std::vector<std::string>{"Z", "B", "N"}));

  // A bad index fails before the map changes.
  EXPECT_THROW(keys.insertNewItem(9, named("Q")), RangeError);
  // Index 9 lies past the three remaining keys. An entry for Q here would mean that map and list
  // had parted.
  EXPECT_FALSE(state.characterMap().contains("Q"));
}

TEST_F(CharacterStateTest, ACellOfAnUnknownKeyIsBlankSavedAndNotMapped) {
  const auto cell = state.characterProvider("Nobody");
  EXPECT_EQ(cell->value(), Character().withName("Nobody"));
  EXPECT_TRUE(cell->isSavedParameter());
  EXPECT_FALSE(state.characterMap().contains("Nobody"));
}

TEST_F(CharacterStateTest, SavedMarkerFollowsRestoreAndSave) {
  keys.init({named("A")});
  const auto cell = state.characterProvider("A");
  // The default volume is 1.0, so 1.5 makes the value differ from the saved one.
  cell->setVolume(1.5);
  EXPECT_FALSE(cell->isSavedParameter());
  cell->restoreParameters();
  EXPECT_EQ(cell->value().tuning().volume(), 1.0);
  EXPECT_TRUE(cell->isSavedParameter());
  cell->setVolume(1.5);
  int notified = 0;
  auto subscription = cell->cell().listen([&](const Character&) { ++notified; });
  cell->saveParameters();
  EXPECT_EQ(notified, 1);  // an equal value is published again for the saved marker's watchers
  EXPECT_TRUE(cell->isSavedParameter());
  // Saving moves the saved state to the current value; restoring, above, did the opposite and
  // brought back 1.0.
  EXPECT_EQ(cell->value().tuning().volume(), 1.5);
}

TEST_F(CharacterStateTest, InitParametersResetsInThreeChangesAndKeepsTheSavedTuning) {
  // The style value 0.0 is also what a reset gives, so this character starts at its defaults.
  keys.init({named("A").withTuning(VoiceTuning().withStyles({VoiceStyle("a", "a", {}, 0.0)}))});
  const auto cell = state.characterProvider("A");
  int changes = 0;
  auto subscription = cell->cell().listen([&](const Character&) { ++changes; });
  cell->initParameters();
  // One reset publishes three times even when it ends at the value it began with, so a listener
  // runs three times for it.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(cell->isSavedParameter());  // it was at the defaults

  cell->setPitch(1.3);
  cell->setMiddlePause(10);
  cell->setStyle(0, 0.6);
  // After this save the saved tuning has pitch 1.3, so the reset that follows leaves the cell
  // different from it and the marker turns false.
  cell->saveParameters();
  cell->initParameters();
  EXPECT_FALSE(cell->isSavedParameter());
  // The reset keeps the style entry and sets its value from 0.6 back to 0.0.
  EXPECT_EQ(cell->value().tuning(), VoiceTuning().withStyles({VoiceStyle("a", "a", {}, 0.0)}));
}

TEST_F(CharacterStateTest, EverySetterReachesTheMapAlsoAfterTheCellIsGone) {
  keys.init({named("A").withTuning(VoiceTuning().withStyles(
      {VoiceStyle("", "A", {}, 0.1), VoiceStyle("", "B", {}, 0.2), VoiceStyle("", "C", {}, 0.3)}))});
  {
    // The block gives up the test's handle, so the request after it has to build a new cell from
    // the map.
    const auto cell = state.characterProvider("A");
    cell->setVolume(0.5);
    cell->setSpeed(0.6);
    cell->setPitch(0.7);
    cell->setEmph(0.8);
    cell->setMiddlePause(1);
    cell->setLongPause(2);
    cell->setSentencePause(3);
    cell->setStyle(1, 0.4);
    // Three styles have indexes 0 to 2, so 3 is the first bad one.
    EXPECT_THROW(cell->setStyle(3, 0.4), RangeError);
  }
  // The constructor takes pitch before speed, unlike the calls above: 0.7 is the pitch and 0.6 the
  // speed.
  const VoiceTuning expected(
      0.5, 0.7, 0.6, 0.8, 1, 2, 3,
      {VoiceStyle("", "A", {}, 0.1), VoiceStyle("", "B", {}, 0.4), VoiceStyle("", "C", {}, 0.3)});
  EXPECT_EQ(state.characterMap().find("A")->tuning(), expected);
  // Made again, the cell starts from the map and counts the unsaved changes as saved.
  const auto again = state.characterProvider("A");
  EXPECT_EQ(again->value().tuning(), expected);
  EXPECT_TRUE(again->isSavedParameter());
}

TEST_F(CharacterStateTest, ACellIsSharedWhileHeld) {
  keys.init({named("A")});
  const auto first = state.characterProvider("A");
  first->setVolume(1.7);
  // While `first` is held, a second request gives an equal handle, and the unsaved volume still
  // shows in its marker.
  EXPECT_EQ(state.characterProvider("A"), first);
  EXPECT_FALSE(state.characterProvider("A")->isSavedParameter());
}

// Fusion and illustration go through the project's controller, which saves the file.
class CharacterNotifierControllerTest : public ::testing::Test {
 protected:
  // The voices are added before the load because loading completes a character's styles from its
  // installed voice.
  void SetUp() override {
    voices.add(test::makeVoice("V", "Vee", {"v1", "v2"}));
    voices.add(test::makeVoice("W", "Wee", {"w1"}));
    TempDir::writeFile(path, R"({"version":"2.1","characters":[{"name":"Vee","voice":"V","tuning":)"
                             R"({"styles":[{"id":"old","value":0.9},{"id":"v1","value":0.5}]}}]})");
    controller.load(alerts);
  }

  // Reads the file again on each call, so the result shows what was saved and not what a cell
  // holds. Index 0 suffices because `SetUp` stores one character.
  std::vector<std::string> storedStyleIds() const {
    const auto settings = files.read(path);
    std::vector<std::string> ids;
    for (const auto& style : settings.characters()[0].tuning().styles()) ids.push_back(style.id());
    return ids;
  }

  using TempDir = test::TempDir;
  // Later members are built from earlier ones: the path from `dir`, the blocks from the state's
  // map, the controller from nearly all of them. `dir` comes first and is therefore destroyed
  // last.
  TempDir dir;
  std::filesystem::path path = dir / "characters.vpcx";
  RecordingLog log;
  CharacterState state{log};
  test::FakeCharacterListPane pane;
  test::FakeTextBlocks blocks{state.characterMap()};
  VoiceAssetManager voices;
  CharacterSettingsManager files{log};
  test::FakeInfoAlertContext alerts;
  CharacterSettingsController controller{{log, state, pane, blocks, voices, files}, path.string(), "", ""};
  test::FakeProject project{controller};
};

TEST_F(CharacterNotifierControllerTest, FusionTakesTheFusedVoicesStylesAndDropsTheOldOnesFromTheFile) {
  // The file held `old` and `v1`. Loading appended the voice's missing `v2` and wrote the result
  // back before any edit.
  EXPECT_EQ(storedStyleIds(), (std::vector<std::string>{"old", "v1", "v2"}));
  const auto cell = state.characterProvider("Vee");
  cell->setVolume(1.4);
  cell->setFusion({"W"}, "V", voices, project);
  EXPECT_EQ(cell->value().fusion(), Fusion({"W"}, "V"));
  EXPECT_EQ(cell->value().tuning().styles(),
            (std::vector<VoiceStyle>{VoiceStyle("W1", "w1", VoiceStyleComponent(), 0.0)}));
  EXPECT_EQ(cell->value().tuning().volume(), 1.4);
  EXPECT_EQ(storedStyleIds(), (std::vector<std::string>{"w1"}));

  // Back to no fusion: the own voice's full set, all 0.
  cell->setFusion({}, "", voices, project);
  // The earlier 0.5 of `v1` does not come back, because the styles are rebuilt from the voice.
  EXPECT_EQ(cell->value().tuning().styles(),
            (std::vector<VoiceStyle>{VoiceStyle("V1", "v1", {}, 0.0), VoiceStyle("V2", "v2", {}, 0.0)}));
  // A fused voice that is not installed has no styles.
  cell->setFusion({"Gone"}, "Gone", voices, project);
  EXPECT_TRUE(cell->value().tuning().styles().empty());
}

TEST_F(CharacterNotifierControllerTest, IllustrationKeepsUnknownStylesInTheFile) {
  const auto cell = state.characterProvider("Vee");
  const auto folder = dir / "illust";
  TempDir::writeFile(folder / "icon.png", "x");
  cell->setIllust(folder.string(), &log, project);
  ASSERT_TRUE(cell->value().userIllust()->path());
  // The installed voice's styles now come first and the unknown `old` is kept behind them, whereas
  // after loading it stood in front.
  EXPECT_EQ(storedStyleIds(), (std::vector<std::string>{"v1", "v2", "old"}));
  const auto stored = files.read(path).characters()[0];
  EXPECT_EQ(*stored.userIllust()->path(), folder.string());

  cell->setIllust((dir / "nothing-here").string(), &log, project);
  // A folder that does not exist raises no error; it replaces the earlier illustration with the
  // empty one.
  EXPECT_EQ(cell->value().userIllust(), Character::emptyIllust());
}

}  // namespace
}  // namespace tavrin
