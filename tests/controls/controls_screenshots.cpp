// Renders each input control into PNG files under the build folder's screenshots/inputs, so that
// they can be looked at. Runs as a test so that every build keeps the pictures current.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/view/dropdown_menu_overlay.h"
#include "controls/view/my_dropdown_button.h"
#include "controls/view/num_edit_form.h"
#include "controls/view/path_text_field.h"
#include "controls/view/path_with_browse_button.h"
#include "controls/view/selectable_table.h"
#include "controls/view/tuning_slider_widget.h"
#include "controls_test_app.h"
#include "support/fake_host_file_dialogs.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"

namespace tavrin {
namespace {

QString outputPath(const QString& name) {
  const QString folder = QStringLiteral(TAVRIN_SCREENSHOT_DIR);
  QDir().mkpath(folder);
  return folder + u'/' + name;
}

void save(QWidget& window, const QString& name) {
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(window.grab().save(outputPath(name)));
}

QWidget* page(QWidget& window, int width, int height) {
  window.setStyleSheet(QStringLiteral("QWidget#page { background: #FFFFFF; }"));
  window.setObjectName(QStringLiteral("page"));
  window.resize(width, height);
  return &window;
}

struct Sliders {
  double volume = 0.2;
  double speed = -0.1;
  double pitch = 0;
  double emphasis = 0.35;
  double joy = 0.6;
  double shortPause = 150;
  bool operator==(const Sliders&) const = default;
};

class ControlsScreenshots : public testing::Test {
 protected:
  void SetUp() override { test::ensureControlsApplication(); }
};

TEST_F(ControlsScreenshots, Dropdown) {
  QWidget window;
  page(window, 420, 300);
  auto* layout = new QVBoxLayout(&window);
  auto make = [](std::optional<int> value, bool enabled, double itemHeight, std::optional<QString> hint) {
    MyDropdownButton<int>::Options options{hint, itemHeight, false};
    return new MyDropdownButton<int>(
        {{44100, u"44100 Hz"_qs}, {48000, u"48000 Hz"_qs}, {96000, u"96000 Hz (高音質)"_qs}},
        enabled ? MyDropdownButtonController<int>::OnChanged([](const std::optional<int>&) {})
                : MyDropdownButtonController<int>::OnChanged(),
        value, options);
  };
  layout->addWidget(new QLabel(u"サンプリング周波数"_qs));
  auto* selected = make(48000, true, 32, std::nullopt);
  layout->addWidget(selected);
  layout->addWidget(new QLabel(u"未選択 (ヒント) / 無効 / 行の高さ 52"_qs));
  layout->addWidget(make(std::nullopt, true, 32, u"選択してください"_qs));
  layout->addWidget(make(44100, false, 32, std::nullopt));
  layout->addWidget(make(96000, true, 52, std::nullopt));
  layout->addStretch();
  save(window, u"dropdown_closed.png"_qs);
  selected->open();
  ASSERT_NE(selected->openMenu(), nullptr);
  selected->openMenu()->finishOpening();
  save(window, u"dropdown_open.png"_qs);
  selected->openMenu()->close(std::nullopt);
}

TEST_F(ControlsScreenshots, NumberField) {
  test::ManualClock clock;
  QWidget window;
  page(window, 320, 140);
  auto* layout = new QVBoxLayout(&window);
  TextEditingController pause(u"370"_qs);
  TextEditingController digits(u"３"_qs);
  NumEditFormController pauseForm(pause, clock, 80, 120000);
  NumEditFormController digitsForm(digits, clock, 1, 30);
  layout->addWidget(new QLabel(u"ポーズの長さ [ms]"_qs));
  layout->addWidget(new NumEditForm(pauseForm, {}));
  layout->addWidget(new QLabel(u"桁数 (幅 40, 全角のまま)"_qs));
  NumEditForm::Options narrow;
  narrow.width = 40;
  layout->addWidget(new NumEditForm(digitsForm, narrow));
  save(window, u"num_edit_form.png"_qs);
}

TEST_F(ControlsScreenshots, VerticalFilledSliders) {
  Cell<Sliders> cell;
  QWidget window;
  page(window, 520, 360);
  auto* row = new QHBoxLayout(&window);
  struct Plan {
    SliderSetting setting;
    double Sliders::*member;
    double base;
  };
  const std::vector<Plan> plans = {
      {{u"音量"_qs, 2, 0, 1, u"[倍]"_qs, 0.01, 2}, &Sliders::volume, 1},
      {{u"話速"_qs, 4, 0.5, 1, u"[倍]"_qs, 0.01, 2}, &Sliders::speed, 1.2},
      {{u"高さ"_qs, 2, 0.5, 1, u"[倍]"_qs, 0.01, 2}, &Sliders::pitch, 1},
      {{u"抑揚"_qs, 2, 0, 1, u"[倍]"_qs, 0.01, 2}, &Sliders::emphasis, 1},
      {{u"喜び"_qs, 1, 0, 0, QString(), 0.01, 2}, &Sliders::joy, 0},
  };
  for (const auto& plan : plans) {
    auto member = plan.member;
    auto binding = TuningSliderBinding::of<Sliders>(
        cell, [member](const Sliders& s) { return s.*member; },
        [member](Cell<Sliders>& c, double v) {
          c.update([&](Sliders s) {
            s.*member = v;
            return s;
          });
        });
    row->addWidget(new TuningSliderWidget(
        std::make_unique<TuningSliderModel>(plan.setting, SliderStyle::filledDifference, SliderOrientation::vertical,
                                            binding, SliderValueMode::difference, plan.base)));
  }
  save(window, u"sliders_vertical_filled.png"_qs);
}

TEST_F(ControlsScreenshots, HorizontalPlainSliders) {
  Cell<Sliders> cell({1.2, 1, 1, 0.8, 0.25, 150});
  QWidget window;
  page(window, 420, 220);
  auto* column = new QVBoxLayout(&window);
  struct Plan {
    SliderSetting setting;
    double Sliders::*member;
  };
  const std::vector<Plan> plans = {
      {{u"音量"_qs, 2, 0, 1, u"[倍]"_qs, 0.01, 2}, &Sliders::volume},
      {{u"抑揚"_qs, 2, 0, 1, u"[倍]"_qs, 0.01, 2}, &Sliders::emphasis},
      {{u"短ポーズ"_qs, 500, 80, 150, u"[ms]"_qs, 1, 0}, &Sliders::shortPause},
      {{QString(), 8, 0, 1, u"[倍]"_qs, 0.01, 2}, &Sliders::joy},
  };
  for (const auto& plan : plans) {
    auto member = plan.member;
    auto binding = TuningSliderBinding::of<Sliders>(
        cell, [member](const Sliders& s) { return s.*member; }, [](Cell<Sliders>&, double) {});
    column->addWidget(new TuningSliderWidget(
        std::make_unique<TuningSliderModel>(plan.setting, SliderStyle::plain, SliderOrientation::horizontal, binding)));
  }
  save(window, u"sliders_horizontal_plain.png"_qs);
}

TEST_F(ControlsScreenshots, SelectableTable) {
  test::RecordingLog log;
  SelectableTableController controller({u"見出し"_qs, u"読み"_qs, u"品詞"_qs, u"優先度"_qs}, {200, 260, 180, 100}, {},
                                       2,
                                       {{u"東京タワー"_qs, u"トウキョウタワー"_qs, u"固有名詞"_qs, u"9"_qs},
                                        {u"ABC放送"_qs, u"エービーシーホウソウ"_qs, u"固有名詞"_qs, u"10"_qs},
                                        {u"東京駅"_qs, u"トウキョウエキ"_qs, u"固有名詞"_qs, u"5"_qs},
                                        {u"京都"_qs, u"キョウト"_qs, u"地名"_qs, u"10"_qs},
                                        {u"音声合成"_qs, u"オンセイゴウセイ"_qs, u"普通名詞"_qs, u"7"_qs}},
                                       log);
  QWidget window;
  page(window, 780, 360);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new SelectableTable(controller, u"単語見出しを検索"_qs));
  controller.onColumnHeaderTapped(3);
  save(window, u"selectable_table.png"_qs);
  controller.searchText().setText(u"東京"_qs);
  controller.onSearchTextFieldSubmitted();
  save(window, u"selectable_table_search.png"_qs);
}

TEST_F(ControlsScreenshots, PathFields) {
  test::FakeHostFileDialogs dialogs;
  PathWithBrowseButtonController browse(dialogs, BrowseButtonMode::file, {}, QStringList{u".zip"_qs});
  browse.setPathString(u"/home/user/ドキュメント/環境設定.zip"_qs);
  TextEditingController editable(u"/home/user/書き出し"_qs);
  TextEditingController readOnly(u"/home/user/.local/share/user.wdic"_qs);
  QWidget window;
  page(window, 460, 200);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(u"参照ボタン付き (読み取り専用)"_qs));
  layout->addWidget(new PathWithBrowseButton(browse));
  layout->addWidget(new QLabel(u"編集可 / 読み取り専用"_qs));
  layout->addWidget(new PathTextField(editable, PathFieldAccess::editable));
  layout->addWidget(new PathTextField(readOnly, PathFieldAccess::readOnly));
  save(window, u"path_fields.png"_qs);
}

}  // namespace
}  // namespace tavrin
