#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tuning/tuning_edit_data.h"
#include "tuning_editor/tuning_data_editor_controller.h"
#include "tuning_editor/tuning_history_sink.h"
#include "user_dictionary_editor/register_tuning_source.h"

namespace tavrin {

// What the phrase register page keeps for the whole run: the tuning editor of the page, made anew at
// every opening (so its page, scroll position and playback start begin afresh), the tuning it
// reported last, and the resets of the phrase tuning bar. The editor saves its undo state into a sink
// of its own: the phrase is no part of any text block, and saving into the selected block's history
// would throw away that block's redo list. UI thread only.
class PhraseDictionaryEditRegisterController final : public RegisterTuningSource {
 public:
  PhraseDictionaryEditRegisterController();
  PhraseDictionaryEditRegisterController(const PhraseDictionaryEditRegisterController&) = delete;
  PhraseDictionaryEditRegisterController& operator=(const PhraseDictionaryEditRegisterController&) = delete;

  TuningDataEditorController& tuningDataEditorController() override { return *editor_; }
  // Replaces the editor with one made from `init`; the one before is dropped.
  TuningDataEditorController& openEditor(TuningDataEditorInit init);

  const TuningEditData& tuningEditData() const override { return tuningEditData_; }
  void setTuningEditData(TuningEditData data) { tuningEditData_ = std::move(data); }

  // Each removes that kind's per-mora values and sets its whole-line difference to 0, so the slider
  // shows the character's own value.
  void initializeVolume();
  void initializeSpeed();
  void initializePitch();
  void initializeEmph();
  void initializeStyle(const std::string& styleId);
  // The sliders, then the per-mora style weights and the style bars of `styleIds`, after the editor was
  // given a fresh analysis.
  void initializeSliders(const std::vector<std::string>& styleIds);

  // "ポーズ\n削除": every accent phrase's pause becomes none with 0 ms, its bound type kept. Records
  // no history.
  void deletePauses();

 private:
  TuningEditDataNotifier& notifier() { return editor_->diffTuningEditDataProvider(); }

  NoTuningHistory history_;
  std::unique_ptr<TuningDataEditorController> editor_;
  TuningEditData tuningEditData_;
};

}  // namespace tavrin
