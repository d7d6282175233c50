#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include "controls/view/custom_dialog.h"
#include "platform/navigator.h"
#include "project/edit_naming_rule_dialog_controller.h"

class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace tavrin {

class NumEditForm;
class PathTextField;

// The content of the naming-rule editor: the rule field with ".wav", the tabs "プリセットから選択"
// and "カスタム設定" over a card with the preset list or the token buttons and the two count fields.
// Made for one showing; it runs `init` when created and `dispose` when it goes.
class EditNamingRuleDialogView : public QWidget {
  Q_OBJECT
 public:
  explicit EditNamingRuleDialogView(EditNamingRuleDialogController& controller, QWidget* parent = nullptr);
  ~EditNamingRuleDialogView() override;

  PathTextField* ruleField() const { return ruleField_; }
  QPushButton* tabButton(EditNamingRuleDialogController::Tab tab) const;
  // The preset rows in display order.
  const std::vector<QPushButton*>& presetButtons() const { return presetButtons_; }
  QWidget* tokenButton(const QString& label) const;
  NumEditForm* textLengthForm() const { return textLengthForm_; }
  NumEditForm* numberDigitForm() const { return numberDigitForm_; }
  QScrollArea* presetList() const { return presetList_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildPresetPage();
  QWidget* buildCustomPage();
  void refresh();

  EditNamingRuleDialogController& controller_;
  PathTextField* ruleField_ = nullptr;
  QPushButton* presetTab_ = nullptr;
  QPushButton* customTab_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QScrollArea* presetList_ = nullptr;
  std::vector<QPushButton*> presetButtons_;
  NumEditForm* textLengthForm_ = nullptr;
  NumEditForm* numberDigitForm_ = nullptr;
};

// The naming-rule editor (single instance): "ファイル命名規則" with the OK/Cancel footer; OK stores the
// rule before `showDialog` completes. UI thread only; everything given must outlive it.
class EditNamingRuleDialog {
 public:
  EditNamingRuleDialog(EditNamingRuleDialogController& controller, Clock& clock, Navigator& navigator)
      : controller_(controller), navigator_(navigator), dialog_(clock) {}

  QCoro::Task<void> showDialog();

  EditNamingRuleDialogController& controller() { return controller_; }
  CustomDialog& dialog() { return dialog_; }

 private:
  EditNamingRuleDialogController& controller_;
  Navigator& navigator_;
  CustomDialog dialog_;
};

}  // namespace tavrin
