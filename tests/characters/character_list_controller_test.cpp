/*
 * Checks how the character list orders, filters and selects characters, mostly through a
 * CharacterPaneWorld built from standard names, user names and a filter. The full key list holds
 * the order; the showing list is derived from it and the filter, and the selected index is a row
 * of the showing list. Drops therefore start from visible rows but change the full list, so many
 * tests compare both. The rest covers the pieces around it: stored filter state, drag payloads,
 * drop strips, scroll offsets and card rebuilding.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "character_pane_world.h"
#include "characters/card_drop_type.h"
#include "voice/character/character_drag_payload.h"

namespace tavrin {
namespace {

using Keys = std::vector<std::string>;
using test::CharacterPaneWorld;

// In general the two upper strips insert above the target and the two lower ones below it. Between
// neighbours one of these would change nothing, so there the middle strips swap the cards as well,
// and only the outer strip facing the dragged card leaves the order alone.
TEST(CharacterListControllerTest, ReorderMovesTheDraggedKeyAboveOrBelowTheTarget) {
  struct Case {
    const char* name;
    const char* dragged;
    const char* target;
    CardDropType type;
    Keys expected;
  };
  // A B C D E; "next" and "previous" name the card right below and right above the dragged one.
  const Case cases[] = {
      {"next, top strip: unchanged", "B", "C", CardDropType::onHi, {"A", "B", "C", "D", "E"}},
      {"next, upper middle: swap", "B", "C", CardDropType::onHiMid, {"A", "C", "B", "D", "E"}},
      {"next, lower middle: swap", "B", "C", CardDropType::onLowMid, {"A", "C", "B", "D", "E"}},
      {"next, bottom: swap", "B", "C", CardDropType::onLow, {"A", "C", "B", "D", "E"}},
      {"previous, top: swap", "C", "B", CardDropType::onHi, {"A", "C", "B", "D", "E"}},
      {"previous, upper middle: swap", "C", "B", CardDropType::onHiMid, {"A", "C", "B", "D", "E"}},
      {"previous, lower middle: swap", "C", "B", CardDropType::onLowMid, {"A", "C", "B", "D", "E"}},
      {"previous, bottom: unchanged", "C", "B", CardDropType::onLow, {"A", "B", "C", "D", "E"}},
      {"itself: unchanged", "C", "C", CardDropType::onHiMid, {"A", "B", "C", "D", "E"}},
      {"first onto the bottom of the last", "A", "E", CardDropType::onLow, {"B", "C", "D", "E", "A"}},
      {"last onto the top of the first", "E", "A", CardDropType::onHi, {"E", "A", "B", "C", "D"}},
      {"down onto a far card's top", "A", "D", CardDropType::onHi, {"B", "C", "A", "D", "E"}},
      {"up onto a far card's bottom", "E", "B", CardDropType::onLowMid, {"A", "B", "E", "C", "D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since a drop changes the order for good.
    CharacterPaneWorld world({"A", "B", "C", "D", "E"});
    // The target comes first and the dragged key second, the reverse of the order in the table.
    world.list.droppedCard(c.target, c.dragged, c.type);
    EXPECT_EQ(world.keys(), c.expected);
  }
}

TEST(CharacterListControllerTest, ReorderUnderAFilterKeepsHiddenCharactersInTheirOrder) {
  CharacterPaneWorld world({"A", "B"}, {"u1", "u2", "u3"});
  ASSERT_EQ(world.keys(), (Keys{"A", "B", "u1", "u2", "u3"}));
  world.list.filterProvider().setUserCharacterVisibility(false);
  ASSERT_EQ(world.showing(), (Keys{"A", "B"}));
  // Only A and B are visible, but the drop is applied to the full list, where the hidden user
  // characters have to keep their places.
  world.list.droppedCard("A", "B", CardDropType::onHi);
  EXPECT_EQ(world.keys(), (Keys{"B", "A", "u1", "u2", "u3"}));
  world.list.filterProvider().setUserCharacterVisibility(true);
  world.list.filterProvider().setStandardCharacterVisibility(false);
  world.list.droppedCard("u1", "u3", CardDropType::onHiMid);
  // Now the standard characters are hidden. They keep the order B, A from the first drop while u3
  // moves above u1.
  EXPECT_EQ(world.keys(), (Keys{"B", "A", "u3", "u1", "u2"}));
}

TEST(CharacterListControllerTest, ShowingListFollowsTheFilterInKeyListOrder) {
  struct Case {
    const char* name;
    CharacterListFilterState filter;
    Keys expected;
  };
  // Standard characters come before user ones. The text matches anywhere in the key and respects
  // case, so "alto" finds "alto2" but not "Alto". With both kinds hidden the list is empty
  // whatever the text.
  const Case cases[] = {
      {"everything", {}, {"Alto", "Bass", "alto2", "Bass copy"}},
      {"standard only", {.userCharacterVisibility = false}, {"Alto", "Bass"}},
      {"user only", {.standardCharacterVisibility = false}, {"alto2", "Bass copy"}},
      {"neither, whatever the text",
       {.filterText = "a", .standardCharacterVisibility = false, .userCharacterVisibility = false},
       {}},
      {"substring", {.filterText = "ass"}, {"Bass", "Bass copy"}},
      {"case-sensitive", {.filterText = "alto"}, {"alto2"}},
      {"no match", {.filterText = "x"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterPaneWorld world({"Alto", "Bass"}, {"alto2", "Bass copy"}, c.filter);
    EXPECT_EQ(world.showing(), c.expected);
  }
}

TEST(CharacterListControllerTest, ShowingListIsRecomputedWhenTheKeyListChanges) {
  CharacterPaneWorld world({"A"}, {"u"});
  world.list.filterProvider().setFilterText("u");
  EXPECT_EQ(world.showing(), (Keys{"u"}));
  // The filter stays as it is, so the new row can only come from the change to the key list.
  world.addUser("uu");
  EXPECT_EQ(world.showing(), (Keys{"u", "uu"}));
}

TEST(CharacterListControllerTest, KeyByShowingIndexOnlyInsideTheList) {
  CharacterPaneWorld world({"A", "B", "C"});
  world.list.filterProvider().setFilterText("B");
  // The filter leaves one row. Index 1 is refused although the full list has three characters,
  // because the index counts visible rows.
  const std::pair<int, std::optional<std::string>> cases[] = {{-1, std::nullopt}, {0, "B"}, {1, std::nullopt}};
  for (const auto& [index, expected] : cases) EXPECT_EQ(world.list.getCharacterKeyByShowingIndex(index), expected);
  world.list.filterProvider().setFilterText("none");
  EXPECT_EQ(world.list.getCharacterKeyByShowingIndex(0), std::nullopt);
}

// Without characters the selection is the empty string and the index -1. The controller is built
// before the characters are loaded, so it has to pick the first one when they arrive.
TEST(CharacterListControllerTest, NoCharactersMeansNoSelectionAndTheFirstLoadedOneIsSelected) {
  test::RecordingLog log;
  CharacterState state(log);
  CharacterListController list({log, state}, {});
  EXPECT_TRUE(list.showingKeyListProvider().get().empty());
  EXPECT_EQ(list.getSelectedCharacterKey(), "");
  EXPECT_EQ(list.selectedIndexProvider().get(), -1);
  state.characterKeyListProvider().init({Character("A", "v", false, {}, {}, Character::emptyIllust()),
                                         Character("B", "v", false, {}, {}, Character::emptyIllust())});
  EXPECT_EQ(list.getSelectedCharacterKey(), "A");
  EXPECT_EQ(list.selectedIndexProvider().get(), 0);
}

TEST(CharacterListControllerTest, HiddenSelectionStaysSelectedWithoutIndex) {
  CharacterPaneWorld world({"A", "B"}, {"u"});
  world.list.selectedKeyProvider().set("u");
  // The rows are A, B, u, so the user character is at index 2.
  EXPECT_EQ(world.list.selectedIndexProvider().get(), 2);
  world.list.filterProvider().setUserCharacterVisibility(false);
  EXPECT_EQ(world.list.getSelectedCharacterKey(), "u");
  // -1 means only that the selected character has no visible row. Code that needs the selection
  // should ask for the key, which the filter leaves alone.
  EXPECT_EQ(world.list.selectedIndexProvider().get(), -1);
}

TEST(CharacterListControllerTest, FilterSettersNotifyOnlyOnAChange) {
  CharacterPaneWorld world({"A"});
  int notified = 0;
  const auto subscription = world.list.filterProvider().cell().listen([&](const auto&) { ++notified; });
  // These four calls pass the values the state already holds, so listeners must not hear of them.
  world.list.filterProvider().setFilterText("");
  world.list.filterProvider().setSettingsVisibility(true);
  world.list.filterProvider().setStandardCharacterVisibility(true);
  world.list.filterProvider().setUserCharacterVisibility(true);
  EXPECT_EQ(notified, 0);
  world.list.filterProvider().setFilterText("a");
  world.list.filterProvider().setSettingsVisibility(false);
  // One notification for the text and one for the settings, as both really changed.
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(world.list.filterProvider().get(),
            (CharacterListFilterState{.filterText = "a", .settingsVisibility = false}));
}

// A missing field and a null one both give the default, so incomplete stored settings still load.
// A value of another type throws, even where it could be converted, such as 0 or "true" for a
// bool, and so does a top level that is not an object.
TEST(CharacterListControllerTest, FilterStateReadsDefaultsForMissingAndNullAndRefusesOtherTypes) {
  const auto read = [](const char* text) {
    return CharacterListFilterState::fromJson(nlohmann::ordered_json::parse(text));
  };
  EXPECT_EQ(read("{}"), CharacterListFilterState{});
  EXPECT_EQ(read(R"({"filterText":null,"settingsVisibility":null,"standardCharacterVisibility":null,)"
                 R"("userCharacterVisibility":null})"),
            CharacterListFilterState{});
  EXPECT_EQ(read(R"({"filterText":"x","userCharacterVisibility":false})"),
            (CharacterListFilterState{.filterText = "x", .userCharacterVisibility = false}));
  for (const char* wrong : {R"({"filterText":1})", R"({"settingsVisibility":"true"})",
                            R"({"standardCharacterVisibility":0})", R"({"userCharacterVisibility":[]})", "[]"}) {
    SCOPED_TRACE(wrong);
    EXPECT_THROW(read(wrong), AppSettingsFormatError);
  }
  EXPECT_EQ(CharacterListFilterState{}.toString(),
            "CharacterListFilterState(filterText: , settingsVisibility: true, standardCharacterVisibility: true, "
            "userCharacterVisibility: true)");
}

// Guards the drop that names another character: the payload was a bare position, so a list that
// changed during the drag (here a character added above) made the drop move someone else.
TEST(CharacterListControllerTest, DropIsRefusedWhenTheListChangedDuringTheDrag) {
  CharacterPaneWorld world({"A", "B"}, {"u1", "u2"});
  world.list.filterProvider().setStandardCharacterVisibility(false);
  const CharacterDragPayload payload{1, "u2"};                       // dragging u2 from the second row
  // The payload was taken while only u1 and u2 were visible, so it says row 1. With the standard
  // characters back, that row no longer holds the key in the payload.
  world.list.filterProvider().setStandardCharacterVisibility(true);  // now row 1 is B
  world.list.selectedKeyProvider().set("A");
  // A refused drop must leave the selection alone too, hence the "A" selected just before.
  EXPECT_EQ(world.list.dropOnCard(payload, 0, CardDropType::onHi), CharacterDropOutcome::refused);
  EXPECT_EQ(world.keys(), (Keys{"A", "B", "u1", "u2"}));
  EXPECT_EQ(world.list.getSelectedCharacterKey(), "A");

  // The same key with its present row is accepted. Dropped on the top of row 0, u2 moves to the
  // front and becomes the selected character.
  EXPECT_EQ(world.list.dropOnCard({3, "u2"}, 0, CardDropType::onHi), CharacterDropOutcome::reordered);
  EXPECT_EQ(world.keys(), (Keys{"u2", "A", "B", "u1"}));
  EXPECT_EQ(world.list.getSelectedCharacterKey(), "u2");
  // u2 is now at row 0. Row 9 lies outside the list, first as the source and then, with a correct
  // payload, as the target.
  EXPECT_EQ(world.list.dropOnCard({9, "u2"}, 0, CardDropType::onHi), CharacterDropOutcome::refused);
  EXPECT_EQ(world.list.dropOnCard({0, "u2"}, 9, CardDropType::onHi), CharacterDropOutcome::refused);
}

TEST(CharacterListControllerTest, DropOnItsOwnRowSelectsItAndKeepsTheOrder) {
  CharacterPaneWorld world({"A", "B", "C"});
  for (CardDropType type : {CardDropType::onHi, CardDropType::onHiMid, CardDropType::onLowMid, CardDropType::onLow}) {
    // Selects A again for each strip, so that B being selected afterwards is the work of that
    // drop.
    world.list.selectedKeyProvider().set("A");
    // The outcome is reordered even though the order stays the same; it means the drop was
    // accepted.
    EXPECT_EQ(world.list.dropOnCard({1, "B"}, 1, type), CharacterDropOutcome::reordered);
    EXPECT_EQ(world.keys(), (Keys{"A", "B", "C"}));
    EXPECT_EQ(world.list.getSelectedCharacterKey(), "B");
  }
}

// Bytes from another source give no payload instead of an exception. That covers empty input, JSON
// that is not an object, a missing key and an index stored as text. The round trip uses a key
// outside ASCII.
TEST(CharacterListControllerTest, PayloadBytesRoundTripAndForeignBytesAreNone) {
  const CharacterDragPayload payload{4, "ハナ(1)"};
  EXPECT_EQ(CharacterDragPayload::fromBytes(payload.toBytes()), payload);
  for (const char* foreign : {"", "4", R"({"showingIndex":"4","key":"a"})", R"({"showingIndex":4})", "[1]"}) {
    EXPECT_EQ(CharacterDragPayload::fromBytes(QByteArray(foreign)), std::nullopt) << foreign;
  }
}

// A row is 48 high, split into strips of 4, 20, 20 and 4. Both sides of each border are checked,
// and -1 and 48 lie just outside the row.
TEST(CharacterListControllerTest, StripsCoverTheRowExactly) {
  const std::pair<int, std::optional<CardDropType>> cases[] = {
      {-1, std::nullopt},           {0, CardDropType::onHi},
      {3, CardDropType::onHi},      {4, CardDropType::onHiMid},
      {23, CardDropType::onHiMid},  {24, CardDropType::onLowMid},
      {43, CardDropType::onLowMid}, {44, CardDropType::onLow},
      {47, CardDropType::onLow},    {48, std::nullopt}};
  for (const auto& [y, expected] : cases) EXPECT_EQ(CardDropTypeFunc::atY(y), expected) << y;
}

// The large and the small list share their position: scrolling one sets the offset the other
// starts from, so switching between them keeps the place.
TEST(CharacterListControllerTest, EitherListScrollMovesBothStoredOffsets) {
  CharacterPaneWorld world({"A"});
  EXPECT_EQ(world.list.initCharacterListScrollController(), 0.0);
  world.list.onCharacterListScrolled(96);
  EXPECT_EQ(world.list.initSmallCharacterListScrollController(), 96.0);
  world.list.onSmallCharacterListScrolled(48);
  EXPECT_EQ(world.list.initCharacterListScrollController(), 48.0);
}

TEST(CharacterListControllerTest, RebuildReachesEveryRegisteredCardAndDuplicateKeysFail) {
  CharacterPaneWorld world({"A"});
  std::vector<std::string> rebuilt;
  world.list.cardKeyManager().registKey("1", [&] { rebuilt.push_back("1"); });
  // This callback removes its own registration while the rebuild is running, so the loop over the
  // cards has to survive a removal from within.
  world.list.cardKeyManager().registKey("2", [&] {
    rebuilt.push_back("2");
    world.list.cardKeyManager().removeKey("2");
  });
  // The refused registration must not replace the first one, whose callback still runs in both
  // rebuilds below.
  EXPECT_THROW(world.list.cardKeyManager().registKey("1", [] {}), StateError);
  world.list.rebuildWidgets();
  world.list.rebuildWidgets();
  // The first rebuild reaches both cards and the second only "1", since "2" has removed itself.
  EXPECT_EQ(rebuilt, (std::vector<std::string>{"1", "2", "1"}));
}

TEST(CharacterListControllerTest, CopyFromTheSettingsSelectsAndShowsTheNewUserCharacter) {
  // Starts with the settings and the user characters hidden, so the copy could not be seen unless
  // copying turns both back on.
  CharacterPaneWorld world({"A"}, {}, {.settingsVisibility = false, .userCharacterVisibility = false});
  world.list.selectedKeyProvider().set("A");
  world.settings->copy(*world.state.characterMap().find("A"), 1);
  // The copy is a user character named "A(1)". It becomes the selection and takes row 1, after the
  // standard A.
  EXPECT_EQ(world.list.getSelectedCharacterKey(), "A(1)");
  EXPECT_TRUE(world.list.filterProvider().get().settingsVisibility);
  EXPECT_EQ(world.showing(), (Keys{"A", "A(1)"}));
  EXPECT_EQ(world.list.selectedIndexProvider().get(), 1);
}

}  // namespace
}  // namespace tavrin
