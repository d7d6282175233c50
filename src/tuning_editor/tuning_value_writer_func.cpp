#include "tuning_editor/tuning_value_writer_func.h"

namespace tavrin {

void TuningValueWriterFunc::writeMoraValue(TuningDataEditorController& controller, const AutomationParameter& parameter,
                                           std::optional<double> shownValue, const AutomationBarPosition& position) {
  TuningEditDataNotifier& notifier = controller.diffTuningEditDataProvider();
  const double wholeLine = parameter.wholeLineValue(controller.absSliderParameterProvider().get());
  const std::optional<double> stored =
      shownValue ? std::optional<double>(*shownValue - wholeLine) : std::optional<double>();
  const SentenceList& sentences = notifier.get().internalTuning().sentenceList();
  // A position outside the tuning is left to the setter, which refuses it.
  std::optional<double> present;
  try {
    present = parameter.read(sentences.at(static_cast<std::size_t>(position.sentenceIndex))
                                 .accentList()
                                 .at(static_cast<std::size_t>(position.accentIndex))
                                 .moraList()
                                 .at(static_cast<std::size_t>(position.moraIndex))
                                 .parameter());
  } catch (const std::out_of_range&) {
    present = stored;
  }
  if (stored != present) controller.history().saveHistory();
  parameter.write(notifier, stored, position.sentenceIndex, position.accentIndex, position.moraIndex);
}

void TuningValueWriterFunc::writeWholeLineDifference(TuningDataEditorController& controller,
                                                     const AutomationParameter& parameter, double difference) {
  TuningEditDataNotifier& notifier = controller.diffTuningEditDataProvider();
  const SerifSliderParameter& slider = notifier.get().sliderParameter();
  // The setter refuses a style the block lacks; that refusal must leave no undo step behind.
  const bool refused = parameter.page() == TuningPage::style && !slider.styles().contains(parameter.styleKey());
  if (!refused && parameter.wholeLineValue(slider) != difference) controller.history().saveHistory();
  parameter.writeBar(notifier, difference);
}

}  // namespace tavrin
