#pragma once

#include "core/tuning/tuning_edit_data.h"
#include "tuning_editor/tuning_data_editor_controller.h"

namespace tavrin {

// What the play/stop button over a register page's tuning editor reads: the editor on the page and the
// tuning it reported last. The word and phrase register controllers both serve it. UI thread only.
class RegisterTuningSource {
 public:
  virtual ~RegisterTuningSource() = default;

  virtual TuningDataEditorController& tuningDataEditorController() = 0;
  virtual const TuningEditData& tuningEditData() const = 0;

  // Whether there is something to play: a first sentence with at least one accent phrase.
  bool isTuningEditDataPlayable() const;
};

}  // namespace tavrin
