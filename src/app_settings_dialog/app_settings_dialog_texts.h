#pragma once

#include <QString>

namespace tavrin {

// The texts of the application settings dialog. The page is Japanese only; the title follows the
// interface language.
enum class AppSettingsDialogText {
  title,
  // Section headings.
  sectionPlayMethod,
  sectionTuning,
  sectionExport,
  sectionDisplay,
  sectionSynthesis,
  sectionAudioDevice,
  // Row labels.
  playMethod,
  automationEditUnit,
  windowPlacement,
  saveWaveFormat,
  fileOutput,
  saveText,
  textEncoding,
  saveLab,
  exportAllAction,
  combineNote,
  filePathSelectionMode,
  editNamingRule,
  customPauseHeading,
  customPauseEnable,
  customPauseHead,
  customPauseTail,
  milliseconds,
  customPauseRange,
  masterVolume,
  masterVolumeHelp,
  masterVolumeUnit,
  playbackDevice,
  useDefaultDevice,
  latency,
  latencyHelp,
  latencyRange,
  // Choices.
  playMethodStreaming,
  playMethodWaitCompletion,
  editUnitAccentPhrase,
  editUnitMora,
  windowInitial,
  windowKeepPrevious,
  encodingUtf8,
  encodingCp932,
  exportAllTextblock,
  exportAllCombine,
  pathByDialog,
  pathByNamingRule,
  latencyLowDefault,
  latencyLow,
  latencyHigh,
  latencyHighDefault,
  latencyAny,
};

namespace AppSettingsDialogTexts {
QString text(AppSettingsDialogText id, bool japanese);
// In the language of the screens.
QString text(AppSettingsDialogText id);
// A text of the page, which is Japanese whatever the interface language.
QString page(AppSettingsDialogText id);
}  // namespace AppSettingsDialogTexts

}  // namespace tavrin
