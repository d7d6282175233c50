#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "app_model/app_settings_engine_specific_notifier.h"
#include "app_model/app_settings_general_notifier.h"
#include "app_model/app_settings_restriction_notifier.h"
#include "app_model/app_settings_save_wave_notifier.h"
#include "app_model/app_settings_tuning_notifier.h"
#include "app_model/app_settings_view_notifier.h"
#include "support/core_application.h"

namespace tavrin {
namespace {

// Records every state a notifier's watchers were told of.
template <typename Section>
struct Seen {
  explicit Seen(AppSettingsSectionNotifier<Section>& notifier)
      : subscription(notifier.cell().changed().listen([this](const Section& s) { states.push_back(s); })) {}
  std::vector<Section> states;
  Subscription subscription;
};

struct VolumeCase {
  double given;
  double stored;
};

class MasterVolumeTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(MasterVolumeTest, IsBoundedToZeroToEightWithTwoDecimals) {
  AppSettingsEngineSpecific initial;
  initial.morvek.masterVolume = 4.0;
  AppSettingsEngineSpecificNotifier notifier(initial);
  notifier.setAppSettingsEngineSpecificMorvekMasterVolume(GetParam().given);
  EXPECT_DOUBLE_EQ(notifier.state().morvek.masterVolume, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Volumes, MasterVolumeTest,
                         ::testing::Values(VolumeCase{-0.5, 0.0}, VolumeCase{8.5, 8.0}, VolumeCase{1.234, 1.23},
                                           VolumeCase{2.999, 3.0}, VolumeCase{8.0, 8.0}, VolumeCase{0.0, 0.0}));

TEST(SaveWaveNotifierTest, CombiningClearsTheLabelFileInASecondNotificationAndTextblockDoesNotBringItBack) {
  AppSettingsSaveWave initial;
  initial.saveLab = true;
  AppSettingsSaveWaveNotifier notifier(initial, {}, {});
  Seen<AppSettingsSaveWave> seen(notifier);
  notifier.setExportAllAction(GeneralExportAllAction::combine);
  ASSERT_EQ(seen.states.size(), 2u);
  EXPECT_TRUE(seen.states[0].saveLab);
  EXPECT_EQ(notifier.state().exportAllAction, GeneralExportAllAction::combine);
  EXPECT_FALSE(notifier.state().saveLab);
  notifier.setExportAllAction(GeneralExportAllAction::textblock);
  EXPECT_EQ(seen.states.size(), 3u);
  EXPECT_FALSE(notifier.state().saveLab);
}

TEST(SaveWaveNotifierTest, ThePathSelectionSetterAndTheCustomPauseSettersChangeOnlyTheirField) {
  AppSettingsSaveWaveNotifier notifier(AppSettingsSaveWave{}, {}, {});
  notifier.setPlayMethod(GeneralFilePathSelectionMode::namingRule);
  notifier.setAppSettingsSaveWaveCustomPauseEnable(true);
  notifier.setAppSettingsSaveWaveCustomPauseHead(300);
  notifier.setAppSettingsSaveWaveCustomPauseTail(500);
  AppSettingsSaveWave expected;
  expected.filePathSelectionMode = GeneralFilePathSelectionMode::namingRule;
  expected.customPause.enable = true;
  expected.customPause.head = 300;
  expected.customPause.tail = 500;
  EXPECT_EQ(notifier.state(), expected);
}

struct EditorCase {
  const char* name;
  bool confirms;
};

class NamingRuleEditorTest : public ::testing::TestWithParam<EditorCase> {};

// Whether the editor is confirmed or cancelled, the working copy takes the saved rule and keeps
// its other unsaved values.
TEST_P(NamingRuleEditorTest, TheWorkingCopyTakesTheSavedRuleAndKeepsItsOtherChanges) {
  test::CoreApplication::ensure();
  AppSettingsSaveWaveNamingRule saved;
  saved.file = "before";
  AppSettingsSaveWave initial;
  initial.namingRule = saved;
  const bool confirms = GetParam().confirms;
  AppSettingsSaveWaveNotifier notifier(
      initial,
      [&saved, confirms]() -> QCoro::Task<void> {
        if (confirms) saved.file = "after";
        co_return;
      },
      [&saved] { return saved; });
  notifier.setSaveText(true);
  QCoro::waitFor(notifier.bootEditNamingRuleDialog());
  EXPECT_EQ(notifier.state().namingRule.file, confirms ? "after" : "before");
  EXPECT_TRUE(notifier.state().saveText);
}

INSTANTIATE_TEST_SUITE_P(Editor, NamingRuleEditorTest,
                         ::testing::Values(EditorCase{"confirmed", true}, EditorCase{"cancelled", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SectionNotifiersTest, SettingTheValueAlreadyHeldStillNotifies) {
  AppSettingsGeneralNotifier notifier(AppSettingsGeneral{});
  Seen<AppSettingsGeneral> seen(notifier);
  notifier.setLatencyValue(notifier.state().latencyValue);
  notifier.setUsedDefaultAudioDevice(notifier.state().usedDefaultAudioDevice);
  EXPECT_EQ(seen.states.size(), 2u);
}

TEST(SectionNotifiersTest, GeneralSettersReplaceOneFieldEach) {
  AppSettingsGeneralNotifier notifier(AppSettingsGeneral{});
  AppSettingsGeneralAudioDevice device;
  device.index = 2;
  device.name = "USB";
  notifier.setAudioDevice(device);
  notifier.setUsedDefaultAudioDevice(false);
  notifier.setLatencyMode(GeneralLatencyMode::any);
  notifier.setLatencyValue(250);
  notifier.setPlayMethod(GeneralPlayMethod::waitCompletion);
  const AppSettingsGeneral expected{.playMethod = GeneralPlayMethod::waitCompletion,
                                    .usedDefaultAudioDevice = false,
                                    .latencyMode = GeneralLatencyMode::any,
                                    .latencyValue = 250,
                                    .audioDevice = device};
  EXPECT_EQ(notifier.state(), expected);
}

TEST(SectionNotifiersTest, TheEditUnitKeepsTheUndoHistorySizeAndTheModeKeepsTheSavedFrame) {
  AppSettingsTuningNotifier tuning(AppSettingsTuning{});
  tuning.setTuningAutomationEditUnit(TuningAutomationEditUnit::mora);
  EXPECT_EQ(tuning.state().automationEditUnit, TuningAutomationEditUnit::mora);
  EXPECT_EQ(tuning.state().maxUndoHistoryCount, 20);

  AppSettingsView view;
  view.window.previous.isMaximized = true;
  view.window.previous.width = 900.0;
  AppSettingsViewNotifier viewNotifier(view);
  viewNotifier.setAppSettingsWindowSetupLocationMode(ViewWindowSetupLocationMode::initial);
  EXPECT_EQ(viewNotifier.state().window.mode, ViewWindowSetupLocationMode::initial);
  EXPECT_EQ(viewNotifier.state().window.previous, view.window.previous);

  AppSettingsRestrictionNotifier restriction(AppSettingsRestriction{});
  EXPECT_EQ(restriction.state(), AppSettingsRestriction{});
}

}  // namespace
}  // namespace tavrin
