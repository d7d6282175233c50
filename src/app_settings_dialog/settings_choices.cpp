#include "app_settings_dialog/settings_choices.h"

#include "app_settings_dialog/app_settings_dialog_texts.h"

namespace tavrin::SettingsChoices {

namespace {

using T = AppSettingsDialogText;

template <typename E>
MyDropdownMenuItem<E> choice(E value, AppSettingsDialogText text) {
  return {value, AppSettingsDialogTexts::page(text)};
}

}  // namespace

std::vector<MyDropdownMenuItem<GeneralPlayMethod>> playMethods() {
  return {choice(GeneralPlayMethod::streaming, T::playMethodStreaming),
          choice(GeneralPlayMethod::waitCompletion, T::playMethodWaitCompletion)};
}

std::vector<MyDropdownMenuItem<TuningAutomationEditUnit>> automationEditUnits() {
  return {choice(TuningAutomationEditUnit::accentPhrase, T::editUnitAccentPhrase),
          choice(TuningAutomationEditUnit::mora, T::editUnitMora)};
}

std::vector<MyDropdownMenuItem<ViewWindowSetupLocationMode>> windowPlacements() {
  return {choice(ViewWindowSetupLocationMode::initial, T::windowInitial),
          choice(ViewWindowSetupLocationMode::keepPrevious, T::windowKeepPrevious)};
}

std::vector<MyDropdownMenuItem<GeneralSaveWaveFormat>> saveWaveFormats() {
  std::vector<MyDropdownMenuItem<GeneralSaveWaveFormat>> items;
  for (const auto& entry : EnumInfo<GeneralSaveWaveFormat>::entries) {
    const std::string_view text = GeneralSaveWaveFormatFunc::displayText(entry.value);
    items.push_back({entry.value, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))});
  }
  return items;
}

std::vector<MyDropdownMenuItem<GeneralTextEncoding>> textEncodings() {
  return {choice(GeneralTextEncoding::utf8, T::encodingUtf8), choice(GeneralTextEncoding::cp932, T::encodingCp932)};
}

std::vector<MyDropdownMenuItem<GeneralExportAllAction>> exportAllActions() {
  return {choice(GeneralExportAllAction::textblock, T::exportAllTextblock),
          choice(GeneralExportAllAction::combine, T::exportAllCombine)};
}

std::vector<MyDropdownMenuItem<GeneralFilePathSelectionMode>> filePathSelectionModes() {
  return {choice(GeneralFilePathSelectionMode::dialog, T::pathByDialog),
          choice(GeneralFilePathSelectionMode::namingRule, T::pathByNamingRule)};
}

std::vector<MyDropdownMenuItem<GeneralLatencyMode>> latencyModes(AppType appType) {
  const bool lowIsDefault = appType == AppType::tavrin;
  return {choice(GeneralLatencyMode::low, lowIsDefault ? T::latencyLowDefault : T::latencyLow),
          choice(GeneralLatencyMode::high, lowIsDefault ? T::latencyHigh : T::latencyHighDefault),
          choice(GeneralLatencyMode::any, T::latencyAny)};
}

}  // namespace tavrin::SettingsChoices
