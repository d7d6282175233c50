#include <gtest/gtest.h>

#include "app_model/playing_state_manager.h"
#include "app_model/playing_state_subject.h"
#include "support/core_application.h"

namespace tavrin {
namespace {

using Set = PlayingStateSetType;
using State = PlayingStateType;

struct SequenceCase {
  const char* name;
  std::vector<Set> events;
  std::vector<State> states;
};

class PlayingStateSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PlayingStateSequenceTest, EachEventGivesTheStateOfTheTable) {
  PlayingStateManager manager;
  std::vector<State> states;
  for (Set event : GetParam().events) {
    manager.changePlayingState(event);
    states.push_back(manager.state());
  }
  EXPECT_EQ(states, GetParam().states);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, PlayingStateSequenceTest,
    ::testing::Values(SequenceCase{"normalRun",
                                   {Set::playStart, Set::audioPlay, Set::synthesisStop, Set::audioStop},
                                   {State::ready, State::playing, State::playing, State::complete}},
                      SequenceCase{"audioGapWhileSynthesising",
                                   {Set::playStart, Set::audioPlay, Set::audioStop, Set::audioPlay, Set::synthesisStop},
                                   {State::ready, State::playing, State::waiting, State::waiting, State::complete}},
                      SequenceCase{"nothingToSynthesise",
                                   {Set::playStart, Set::synthesisStop, Set::audioPlay, Set::audioStop},
                                   {State::ready, State::ready, State::playing, State::complete}},
                      // stop keeps the flags: a later audioStop of the same run recomputes from them.
                      SequenceCase{"stopThenLateAudioStop",
                                   {Set::playStart, Set::audioPlay, Set::stop, Set::audioStop},
                                   {State::ready, State::playing, State::complete, State::waiting}},
                      SequenceCase{
                          "eventsWithoutARun", {Set::audioPlay, Set::audioStop}, {State::complete, State::complete}},
                      SequenceCase{"aNewRunClearsTheFlags",
                                   {Set::playStart, Set::audioPlay, Set::synthesisStop, Set::audioStop, Set::playStart},
                                   {State::ready, State::playing, State::playing, State::complete, State::ready}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayingStateManagerTest, ProcessingIsEveryStateButComplete) {
  PlayingStateManager manager;
  EXPECT_FALSE(manager.isProcessing());
  manager.changePlayingState(Set::playStart);
  EXPECT_TRUE(manager.isProcessing());
  manager.changePlayingState(Set::audioPlay);
  manager.changePlayingState(Set::audioStop);
  ASSERT_EQ(manager.state(), State::waiting);
  EXPECT_TRUE(manager.isProcessing());
  manager.init();
  EXPECT_FALSE(manager.isProcessing());
  EXPECT_FALSE(manager.isStarted() || manager.isAudioPlayed() || manager.isAudioStopped() ||
               manager.isSynthesisStopped());
}

TEST(PlayingStateTextTest, TextFormsNameTheTypeAndValue) {
  EXPECT_EQ(PlayingStateTypeFunc::toString(State::waiting), "PlayingStateType.waiting");
  EXPECT_EQ(PlayingStateTypeFunc::toString(Set::synthesisStop), "PlayingStateSetType.synthesisStop");
}

TEST(PlayingStateSubjectTest, DeliversAfterThePublishingStepAndOnlyToListenersAlreadyThere) {
  test::CoreApplication::ensure();
  PlayingStateSubject subject;
  std::vector<State> seen;
  auto subscription = subject.listen([&](const State& state) { seen.push_back(state); });
  subject.publish(State::ready);
  subject.publish(State::playing);
  EXPECT_TRUE(seen.empty());
  ASSERT_TRUE(test::CoreApplication::processUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (std::vector<State>{State::ready, State::playing}));
}

}  // namespace
}  // namespace tavrin
