#pragma once

#include <memory>

#include "text_blocks/text_block_notifier.h"
#include "tuning_editor/tuning_history_sink.h"

namespace tavrin {

class TextBlockController;

// The text block that the text editor has selected. UI thread only.
class SelectedTextBlockSource {
 public:
  virtual ~SelectedTextBlockSource() = default;
  // The notifier of the selected block, or the stand-by notifier (released, writing nowhere) when
  // none is selected. Never null.
  virtual std::shared_ptr<TextBlockNotifier> selectedItem() const = 0;
};

// The selection of the text block controller.
class TextBlockControllerSelection : public SelectedTextBlockSource {
 public:
  explicit TextBlockControllerSelection(TextBlockController& controller) : controller_(controller) {}
  std::shared_ptr<TextBlockNotifier> selectedItem() const override;

 private:
  TextBlockController& controller_;
};

// Saves the undo state of the block selected at the moment of each edit.
class SelectedBlockHistorySink : public TuningHistorySink {
 public:
  explicit SelectedBlockHistorySink(const SelectedTextBlockSource& selection) : selection_(selection) {}
  void saveHistory() override { selection_.selectedItem()->saveHistory(); }

 private:
  const SelectedTextBlockSource& selection_;
};

}  // namespace tavrin
