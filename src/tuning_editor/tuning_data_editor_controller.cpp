#include "tuning_editor/tuning_data_editor_controller.h"

#include "core/app_error.h"
#include "core/tuning/serif_slider_parameter_func.h"

namespace tavrin {

namespace {

TuningEditData openingEditData(const TuningDataEditorInit& init) {
  if (init.initialSliderParameter && !init.diffSliderParameter) {
    throw ArgumentError(
        "initialSliderParameter を指定する場合は、sliderParameter "
        "も指定する必要があります(意図するスタイルが表示されなくなる)");
  }
  return TuningEditData(init.diffInternalTuning.value_or(TuningData()),
                        init.diffSliderParameter.value_or(SerifSliderParameter()));
}

std::vector<std::string> styleKeysOf(const SerifSliderParameter& parameter) {
  std::vector<std::string> keys;
  keys.reserve(parameter.styles().size());
  for (const auto& [key, style] : parameter.styles()) keys.push_back(key);
  return keys;
}

SerifStyleMap editedStylesOfBase(const std::vector<std::string>& baseKeys, const SerifStyleMap& edited) {
  SerifStyleMap result;
  for (const std::string& key : baseKeys) {
    if (const SerifStyle* style = edited.find(key)) result.set(key, *style);
  }
  return result;
}

}  // namespace

TuningDataEditorController::TuningDataEditorController(TuningHistorySink& history, TuningDataEditorInit init)
    : history_(history),
      diffTuningEditData_(openingEditData(init)),
      initialSliderParameter_(init.initialSliderParameter.value_or(SerifSliderParameter())),
      diffSliderParameter_(
          EqualValues::suppress, [](const TuningEditData& data) { return data.sliderParameter(); },
          diffTuningEditData_),
      diffStyles_(
          EqualValues::suppress, [](const SerifSliderParameter& parameter) { return parameter.styles(); },
          diffSliderParameter_),
      baseStyleKeys_(EqualValues::suppress, styleKeysOf, initialSliderParameter_),
      absSliderParameter_(EqualValues::suppress, SerifSliderParameterFunc::toAddUpParameter, initialSliderParameter_,
                          diffSliderParameter_),
      serifStyles_(EqualValues::suppress, editedStylesOfBase, baseStyleKeys_, diffStyles_),
      sentenceList_(
          EqualValues::suppress, [](const TuningEditData& data) { return data.internalTuning().sentenceList(); },
          diffTuningEditData_) {}

void TuningDataEditorController::updateState(TuningDataEditorUpdate update) {
  if (!update.diffInternalTuning && !update.diffSliderParameter && !update.initialSliderParameter &&
      !update.sentenceIndex) {
    throw ArgumentError("更新対象が指定されていません。");
  }
  if (update.initialSliderParameter) initialSliderParameter_.set(std::move(*update.initialSliderParameter));
  if (update.diffInternalTuning || update.diffSliderParameter) {
    diffTuningEditData_.init(std::move(update.diffInternalTuning), std::move(update.diffSliderParameter));
  }
  if (update.sentenceIndex) sentenceIndex_.set(*update.sentenceIndex);
}

}  // namespace tavrin
