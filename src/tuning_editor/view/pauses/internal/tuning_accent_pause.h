#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "core/tuning/accent_phrase.h"
#include "core/tuning/tuning_edit_data_notifier.h"
#include "tuning_editor/accent/tuning_accent_mode.h"
#include "tuning_editor/tuning_edit_gesture_services.h"

namespace tavrin {

class JointAccentButton;
class TuningAccentPauseArea;
class TuningDataEditorController;

// The 64-wide column after a phrase on the accent page. Its top band holds the join control when a
// phrase follows (a blank otherwise); while that control is hovered the column shows the join
// arrows at its two ends and its pause at 30 % opacity. Below the band, down to the kana row, lie
// the pause's icon and length and its click area, when the page edits pauses. The strip keeps it
// while its phrase's place and pause stay (the phrase's other parts are not drawn here) and makes it
// afresh otherwise. UI thread only.
class TuningAccentPause : public QWidget {
  Q_OBJECT
 public:
  TuningAccentPause(TuningDataEditorController& controller, TuningAccentModeEnum mode,
                    std::function<JoinParameterUnit()> joinUnit, int sentenceIndex, int accentIndex,
                    AccentPhrase phrase, bool hasNextPhrase, const TuningEditGestureServices* gestures = nullptr,
                    QWidget* parent = nullptr);

  int sentenceIndex() const { return sentenceIndex_; }
  int accentIndex() const { return accentIndex_; }
  const AccentPhrase& phrase() const { return phrase_; }
  // The phrase edited with the same pause (what the column shows stays as it is).
  void setPhrase(AccentPhrase phrase) { phrase_ = std::move(phrase); }
  // Null after the last phrase of a word register page.
  JointAccentButton* jointButton() const { return jointButton_; }
  // The pause's icon, length and click area; null when the page does not edit pauses.
  TuningAccentPauseArea* pauseArea() const { return pauseArea_; }
  // The join control above is hovered (`suggestJointAccent`).
  bool jointAccentButtonHoveredFlag() const { return jointHovered_; }
  // The opacity the column's pause is drawn at: 0.3 while a join is suggested.
  double pauseOpacity() const { return jointHovered_ ? 0.3 : 1.0; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void suggestJointAccent(bool newFlag);

  TuningDataEditorController& controller_;
  TuningAccentModeEnum mode_;
  int sentenceIndex_;
  int accentIndex_;
  AccentPhrase phrase_;
  JointAccentButton* jointButton_ = nullptr;
  TuningAccentPauseArea* pauseArea_ = nullptr;
  bool jointHovered_ = false;
};

}  // namespace tavrin
