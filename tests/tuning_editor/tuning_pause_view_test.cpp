// The pause controls on the main tuning pane, and the menus and dialogs of the pause controls and the
// kana row, worked with real clicks and keys in a window with its dialog overlay (offscreen). The
// pictures go to build/screenshots/tuning_editor/.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "../controls/widget_fixture.h"
#include "controls/view/app_theme.h"
#include "controls/view/num_edit_form.h"
#include "controls/view/route_layer.h"
#include "core/tuning/accent_phrase_func.h"
#include "serif_tuning_pane_world.h"
#include "support/started_task.h"
#include "support/widget_application.h"
#include "tuning_editor/accent/internal/tuning_accent_layout_func.h"
#include "tuning_editor/kana/internal/yomi_edit_dialog_controller.h"
#include "tuning_editor/main_pane/view/serif_tuning_main.h"
#include "tuning_editor/tuning_data_editor_controller.h"
#include "tuning_editor/view/accent/internal/tuning_accent.h"
#include "tuning_editor/view/accent/internal/tuning_accent_pattern.h"
#include "tuning_editor/view/accent/tuning_accent_main.h"
#include "tuning_editor/view/dialogs/internal/check_mark_menu.h"
#include "tuning_editor/view/dialogs/internal/edit_dialog_actions.h"
#include "tuning_editor/view/dialogs/internal/free_length_pause_edit_dialog.h"
#include "tuning_editor/view/dialogs/internal/widget_tuning_edit_prompts.h"
#include "tuning_editor/view/dialogs/internal/yomi_edit_dialog.h"
#include "tuning_editor/view/internal/tuning_view_style.h"
#include "tuning_editor/view/kana/internal/accent_phrase_box.h"
#include "tuning_editor/view/kana/internal/kana_box.h"
#include "tuning_editor/view/kana/internal/mora_box.h"
#include "tuning_editor/view/pauses/internal/joint_accent_button.h"
#include "tuning_editor/view/pauses/internal/pause_icon_painter.h"
#include "tuning_editor/view/pauses/internal/tuning_accent_bos_eos_pause.h"
#include "tuning_editor/view/pauses/internal/tuning_accent_eos.h"
#include "tuning_editor/view/pauses/internal/tuning_accent_pause.h"
#include "tuning_editor/view/pauses/internal/tuning_accent_pause_area.h"
#include "tuning_gesture_world.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;

void save(const QPixmap& picture, const QString& name) {
  QDir().mkpath(QStringLiteral(TAVRIN_SCREENSHOT_DIR));
  ASSERT_TRUE(picture.save(QStringLiteral(TAVRIN_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
}

// A sentence of two phrases ("アイウ" with a short pause, "エオ" at the end), a sentence start of
// 200 ms and an end of 500 ms.
TuningData pauseTuning() {
  const auto phrase = [](std::vector<std::string> morae, Pause pause) {
    std::vector<Mora> list;
    for (auto& mora : morae) list.emplace_back(std::move(mora));
    return AccentPhrase(ImmutableList<Mora>(std::move(list)), 1, 2, pause, BoundTypeEnum::phraseSimilar);
  };
  return TuningData(SentenceList(std::vector<Sentence>{
      Sentence(Bos().withMsec(200), Eos(EosEnum::R, MoraParameter(), 500), EosEnum::F,
               ImmutableList<AccentPhrase>({phrase({"ア", "イ", "ウ"}, Pause(PauseTypeEnum::short_, 0)),
                                            phrase({"エ", "オ"}, Pause(PauseTypeEnum::eos, 0))}))}));
}

// The main tuning pane in a window with the dialog overlay, over a block of `pauseTuning`.
struct PauseViewFixture : test::WidgetFixture {
  void SetUp() override {
    test::WidgetFixture::SetUp();
    world.block->setTuning(pauseTuning());
    world.block->clearUndoHistory();
    main = new SerifTuningMain(SerifTuningMain::Services{
        .pane = world.paneServices(),
        .commands = world.commands,
        .playingStates = world.playingStates,
        .clock = clock,
        .gestures = {.textEntryEnabled = enabled, .player = player, .navigator = navigator, .log = log},
    });
    main->setMinimumHeight(420);
    window->layout()->addWidget(main);
    settle();
  }
  void TearDown() override {
    // The pane's menus are the pane's: gone with it before the world that its editor edits.
    delete main;
    test::WidgetFixture::TearDown();
  }

  TuningDataEditorController& editor() { return main->paneController().editor(); }
  const Sentence& sentence() const { return world.block->state().diffInternalTuning().sentenceList()[0]; }
  const Pause& firstPause() const { return sentence().accentList()[0].pause(); }
  int undoCount() const { return static_cast<int>(world.block->history().undoHistory().size()); }

  template <typename W>
  W* visibleChild(const QString& name = {}) const {
    for (W* widget : window->findChildren<W*>(name)) {
      if (widget->isVisible()) return widget;
    }
    return nullptr;
  }
  // The sentence's start or end pause or its end type, as the strip shows it now.
  template <typename W>
  W* sentenceControl(const QString& name) const {
    return visibleChild<W>(name);
  }
  // The window's picture with the open menu drawn where it stands.
  QPixmap withMenu(QMenu& menu) const {
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    painter.drawPixmap(window->mapFromGlobal(menu.pos()), menu.grab());
    return picture;
  }
  static QMenu* openMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) return menu;
    }
    return nullptr;
  }
  static QAction* actionNamed(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }
  void rightClick(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::RightButton, {}, widget.rect().center());
    settle();
  }
  void choose(const QString& text) {
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QAction* action = actionNamed(*menu, text);
    ASSERT_NE(action, nullptr) << text.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    settle();
  }
  // Opens the free length dialog through the first pause column's menu.
  FreeLengthPauseEditDialogView* openLengthDialog() {
    auto* column = visibleChild<TuningAccentPauseArea>();
    if (!column) return nullptr;
    rightClick(*column);
    choose(QStringLiteral("任意長ポーズ"));
    auto* dialog = visibleChild<FreeLengthPauseEditDialogView>();
    // Past the dialog's opening key guard.
    clock.advance(300ms);
    return dialog;
  }
  void retype(FreeLengthPauseEditDialogView& dialog, const QString& text) {
    QLineEdit* field = dialog.numEditForm()->textField();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

  test::SerifTuningPaneWorld world;
  Cell<bool> enabled{true};
  test::FakePlayer player;
  test::RecordingLog log;
  SerifTuningMain* main = nullptr;
};

TEST_F(PauseViewFixture, TheControlsStandOnTheAccentColumnsBelowTheTopBand) {
  auto* strip = visibleChild<TuningAccent>();
  ASSERT_NE(strip, nullptr);
  const TuningColumns columns =
      TuningAccentLayoutFunc::stripColumns(editor().sentenceListProvider().get(), 0, TuningAccentModeEnum::serifTuning);
  const auto columnOf = [&](TuningColumn::Kind kind) {
    return *std::find_if(columns.begin(), columns.end(), [&](const TuningColumn& c) { return c.kind == kind; });
  };
  // Each control lies on its column of the strip, under the 28-pixel top band and above the kana.
  const auto expectAt = [&](QWidget* widget, TuningColumn::Kind kind) {
    ASSERT_NE(widget, nullptr);
    const TuningColumn column = columnOf(kind);
    const QRect placed(widget->mapTo(strip, QPoint(0, 0)), widget->size());
    EXPECT_EQ(placed.x(), column.x);
    EXPECT_EQ(placed.width(), column.width);
    EXPECT_EQ(placed.y(), 28);
    EXPECT_EQ(placed.bottom() + 1, strip->height() - 34);
  };
  expectAt(sentenceControl<TuningAccentBosEosPause>(QStringLiteral("TuningAccentBosPause")),
           TuningColumn::Kind::bosPause);
  ASSERT_EQ(strip->pauses().size(), 1U);  // the last phrase ends the sentence
  expectAt(strip->pauses()[0]->pauseArea(), TuningColumn::Kind::pause);
  expectAt(sentenceControl<TuningAccentEos>(QStringLiteral("TuningAccentEos")), TuningColumn::Kind::eosType);
  expectAt(sentenceControl<TuningAccentBosEosPause>(QStringLiteral("TuningAccentEosPause")),
           TuningColumn::Kind::eosPause);
  save(main->grab(), QStringLiteral("pause_columns"));
}

TEST_F(PauseViewFixture, AClickOnAPauseColumnStepsItsType) {
  auto* column = visibleChild<TuningAccentPauseArea>();
  ASSERT_NE(column, nullptr);
  QTest::mouseClick(column, Qt::LeftButton, {}, column->rect().center());
  settle();
  EXPECT_EQ(firstPause().type(), PauseTypeEnum::long_);
  EXPECT_EQ(undoCount(), 1);
}

TEST_F(PauseViewFixture, TheMenuShowsTheTicksAndTheFreeLengthDialogAppliesTypedLengths) {
  auto* column = visibleChild<TuningAccentPauseArea>();
  ASSERT_NE(column, nullptr);
  rightClick(*column);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(enabled.get());
  std::vector<QString> texts;
  for (QAction* action : menu->actions()) texts.push_back(action->text());
  EXPECT_EQ(texts, (std::vector<QString>{"短ポーズ", "長ポーズ", "ポーズなし", "任意長ポーズ"}));
  save(withMenu(*menu), QStringLiteral("pause_menu"));
  choose(QStringLiteral("任意長ポーズ"));
  auto* dialog = visibleChild<FreeLengthPauseEditDialogView>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->numEditForm()->textField()->text(), "80");
  EXPECT_EQ(dialog->rangeLabel()->text(), "（80～120000 ms）");
  EXPECT_TRUE(dialog->numEditForm()->textField()->hasFocus());
  clock.advance(300ms);
  retype(*dialog, QStringLiteral("2500"));
  save(window->grab(), QStringLiteral("pause_length_dialog"));
  QTest::keyClick(dialog->numEditForm()->textField(), Qt::Key_Return);
  settle();
  EXPECT_EQ(visibleChild<FreeLengthPauseEditDialogView>(), nullptr);
  EXPECT_EQ(firstPause(), Pause(PauseTypeEnum::any, 2500));
  EXPECT_TRUE(enabled.get());
  EXPECT_EQ(undoCount(), 1);
  save(main->grab(), QStringLiteral("pause_columns_free_length"));
}

TEST_F(PauseViewFixture, TheDialogBringsTypedLengthsIntoTheRange) {
  struct Case {
    QString typed;
    bool byEnter;
    int applied;
  };
  for (const Case& c : {Case{"50", true, 80}, Case{"200000", false, 120000}, Case{"", true, 80}}) {
    FreeLengthPauseEditDialogView* dialog = openLengthDialog();
    ASSERT_NE(dialog, nullptr);
    retype(*dialog, c.typed);
    if (c.byEnter) {
      QTest::keyClick(dialog->numEditForm()->textField(), Qt::Key_Return);
    } else {
      QTest::mouseClick(dialog->actions()->okButton(), Qt::LeftButton);
    }
    settle();
    EXPECT_EQ(firstPause(), Pause(PauseTypeEnum::any, c.applied)) << c.typed.toStdString();
  }
}

TEST_F(PauseViewFixture, ACancelledOrDismissedDialogChangesNothing) {
  FreeLengthPauseEditDialogView* dialog = openLengthDialog();
  ASSERT_NE(dialog, nullptr);
  retype(*dialog, QStringLiteral("3000"));
  QTest::mouseClick(dialog->actions()->cancelButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(visibleChild<FreeLengthPauseEditDialogView>(), nullptr);
  EXPECT_EQ(firstPause(), Pause(PauseTypeEnum::short_, 0));
  EXPECT_EQ(undoCount(), 0);
  EXPECT_TRUE(enabled.get());

  dialog = openLengthDialog();
  ASSERT_NE(dialog, nullptr);
  // A press on the veil beside the dialog.
  QTest::mouseClick(overlay->topLayer(), Qt::LeftButton, {}, QPoint(5, 5));
  settle();
  EXPECT_EQ(firstPause(), Pause(PauseTypeEnum::short_, 0));
  EXPECT_EQ(undoCount(), 0);
  EXPECT_TRUE(enabled.get());
}

TEST_F(PauseViewFixture, TheSentenceEndPauseAndTypeTakeTheirClicks) {
  auto* end = sentenceControl<TuningAccentBosEosPause>(QStringLiteral("TuningAccentEosPause"));
  ASSERT_NE(end, nullptr);
  QTest::mouseClick(end, Qt::LeftButton, {}, end->rect().center());
  settle();
  auto* dialog = visibleChild<FreeLengthPauseEditDialogView>();
  ASSERT_NE(dialog, nullptr);
  clock.advance(300ms);
  retype(*dialog, QStringLiteral("1200"));
  QTest::mouseClick(dialog->actions()->okButton(), Qt::LeftButton);
  settle();
  EXPECT_EQ(sentence().eos().msec(), 1200);
  EXPECT_EQ(sentence().eos().eosType(), EosEnum::R);

  auto* type = sentenceControl<TuningAccentEos>(QStringLiteral("TuningAccentEos"));
  rightClick(*type);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  save(withMenu(*menu), QStringLiteral("eos_type_menu"));
  choose(QStringLiteral("断定"));
  EXPECT_EQ(sentence().eos().eosType(), EosEnum::A);
  type = sentenceControl<TuningAccentEos>(QStringLiteral("TuningAccentEos"));
  QTest::mouseClick(type, Qt::LeftButton, {}, type->rect().center());
  settle();
  EXPECT_EQ(sentence().eos().eosType(), EosEnum::F);  // the analysed normal type
  save(main->grab(), QStringLiteral("pause_columns_after_end_edits"));

  auto* start = sentenceControl<TuningAccentBosEosPause>(QStringLiteral("TuningAccentBosPause"));
  rightClick(*start);
  choose(QStringLiteral("ポーズなし"));
  EXPECT_EQ(sentence().bos().msec(), 0);
}

// The kana row of the pane: Alt+click steps a mora's devoicing, the right-click menu sets it, a
// click opens the reading dialog while the phrase's kana show red.
TEST_F(PauseViewFixture, TheKanaTakeAltClickTheMoraMenuAndTheReadingDialog) {
  const auto moraBox = [&](int accentIndex, int moraIndex) -> MoraBox* {
    auto* kana = visibleChild<KanaBox>();
    if (!kana || static_cast<int>(kana->phraseBoxes().size()) <= accentIndex) return nullptr;
    const auto& morae = kana->phraseBoxes()[static_cast<std::size_t>(accentIndex)]->moraBoxes();
    return moraIndex < static_cast<int>(morae.size()) ? morae[static_cast<std::size_t>(moraIndex)] : nullptr;
  };
  const auto devoice = [&](int moraIndex) { return sentence().accentList()[0].moraList()[moraIndex].devoice(); };
  MoraBox* mora = moraBox(0, 1);
  ASSERT_NE(mora, nullptr);
  QTest::mouseClick(mora, Qt::LeftButton, Qt::AltModifier, mora->rect().center());
  settle();
  EXPECT_EQ(devoice(1), DevoiceTypeEnum::V);

  mora = moraBox(0, 1);
  rightClick(*mora);
  EXPECT_FALSE(enabled.get());
  EXPECT_TRUE(mora->isMenuShown());
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  save(withMenu(*menu), QStringLiteral("mora_menu_on_row"));
  choose(QStringLiteral("無声化する"));
  EXPECT_EQ(devoice(1), DevoiceTypeEnum::D);
  EXPECT_TRUE(enabled.get());
  EXPECT_EQ(undoCount(), 2);

  mora = moraBox(1, 0);
  QTest::mouseClick(mora, Qt::LeftButton, {}, mora->rect().center());
  settle();
  auto* dialog = visibleChild<YomiEditDialogView>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->field()->text(), "エオ");
  EXPECT_TRUE(visibleChild<KanaBox>()->phraseBoxes()[1]->isBeingEdited());
  EXPECT_FALSE(enabled.get());
  save(window->grab(), QStringLiteral("yomi_dialog_on_row"));
  clock.advance(300ms);
  dialog->field()->selectAll();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("そら"));
  QApplication::sendEvent(dialog->field(), &commit);
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  settle();
  EXPECT_EQ(visibleChild<YomiEditDialogView>(), nullptr);
  std::vector<std::string> morae;
  for (const Mora& each : sentence().accentList()[1].moraList()) morae.push_back(each.mora());
  EXPECT_EQ(morae, (std::vector<std::string>{"ソ", "ラ"}));
  EXPECT_FALSE(visibleChild<KanaBox>()->phraseBoxes()[1]->isBeingEdited());
  EXPECT_TRUE(enabled.get());
  EXPECT_EQ(undoCount(), 3);
}

// The fault: after the mora menu the kana stayed red and its phrase shaded until the pointer passed
// over them again.
TEST_F(PauseViewFixture, AfterTheMoraMenuTheKanaAndThePhraseLookAsBefore) {
  const auto moraBox = [&]() -> MoraBox* {
    auto* kana = visibleChild<KanaBox>();
    return kana ? kana->phraseBoxes()[0]->moraBoxes()[1] : nullptr;
  };
  struct Case {
    const char* name;
    std::function<void(PauseViewFixture&)> close;
  };
  const Case cases[] = {
      {"dismissed with Esc", [](PauseViewFixture&) { QTest::keyClick(openMenu(), Qt::Key_Escape); }},
      {"item chosen", [](PauseViewFixture& t) { t.choose(QStringLiteral("無声化しない")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoraBox* mora = moraBox();
    ASSERT_NE(mora, nullptr);
    const QColor normal = mora->currentTextColor();
    hover(mora, true);
    ASSERT_TRUE(visibleChild<KanaBox>()->phraseBoxes()[0]->isHovered());
    ASSERT_NE(mora->currentTextColor(), normal);
    rightClick(*mora);
    ASSERT_NE(openMenu(), nullptr);
    c.close(*this);
    settle();
    ASSERT_EQ(openMenu(), nullptr);
    mora = moraBox();
    EXPECT_FALSE(mora->isMenuShown());
    EXPECT_EQ(mora->currentTextColor(), normal) << "the kana stayed in the hover colour";
    EXPECT_FALSE(visibleChild<KanaBox>()->phraseBoxes()[0]->isHovered()) << "the phrase stayed shaded";
    // Coming onto the kana again colours it again.
    hover(mora, false);
    hover(mora, true);
    EXPECT_NE(mora->currentTextColor(), normal);
    hover(mora, false);
  }
}

// The fault: the two separators were blank gaps.
TEST_F(PauseViewFixture, TheMoraMenusTwoSeparatorsAreVisibleLinesFourHigh) {
  MoraBox* mora = visibleChild<KanaBox>()->phraseBoxes()[0]->moraBoxes()[0];
  rightClick(*mora);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  const QImage picture = menu->grab().toImage();
  int separators = 0;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) continue;
    ++separators;
    const QRect band = menu->actionGeometry(action);
    EXPECT_EQ(band.height(), 4);
    const QColor line = picture.pixelColor(band.center().x(), band.top() + 2);
    EXPECT_EQ(line.rgba(), themeColor(TuningViewStyle::divider).rgba()) << "separator " << separators;
  }
  EXPECT_EQ(separators, 2);
  QTest::keyClick(menu, Qt::Key_Escape);
  settle();
}

// The word register page's accent editor: a pause column after every phrase, whose menu has no
// free length, no sentence controls, and kana that take no clicks. Its edits save the page's own
// history.
TEST_F(PauseViewFixture, TheWordPagesPauseMenuHasThreeItemsAndItsKanaTakeNoClicks) {
  struct Steps : TuningHistorySink {
    void saveHistory() override { ++saved; }
    int saved = 0;
  } steps;
  TuningDataEditorController wordEditor(steps, TuningDataEditorInit{pauseTuning()});
  WidgetTuningEditPrompts prompts(window.get(), navigator, clock);
  const TuningEditGestureServices services{
      .editor = wordEditor, .textEntryEnabled = enabled, .player = player, .prompts = prompts, .log = log};
  TuningAccentMain::Options options;
  options.mode = TuningAccentModeEnum::wdic;
  options.gestures = &services;
  auto* page = new TuningAccentMain(wordEditor, clock, std::move(options));
  main->hide();
  page->setMinimumHeight(420);
  window->layout()->addWidget(page);
  settle();

  EXPECT_TRUE(page->strip()->sentenceColumns().empty());
  ASSERT_EQ(page->strip()->pauses().size(), 2U);
  TuningAccentPauseArea* last = page->strip()->pauses()[1]->pauseArea();
  ASSERT_NE(last, nullptr);
  rightClick(*last);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  std::vector<QString> texts;
  for (QAction* action : menu->actions()) texts.push_back(action->text());
  EXPECT_EQ(texts, (std::vector<QString>{"短ポーズ", "長ポーズ", "ポーズなし"}));
  save(withMenu(*menu), QStringLiteral("word_page_pause_menu"));
  choose(QStringLiteral("長ポーズ"));
  EXPECT_EQ(wordEditor.sentenceListProvider().get()[0].accentList()[1].pause(), Pause(PauseTypeEnum::long_, 0));
  EXPECT_EQ(steps.saved, 1);
  EXPECT_EQ(undoCount(), 0);  // the selected block's history is not the page's

  auto* kana = page->findChild<KanaBox*>();
  ASSERT_NE(kana, nullptr);
  MoraBox* mora = kana->phraseBoxes()[0]->moraBoxes()[0];
  QTest::mouseClick(mora, Qt::LeftButton, {}, mora->rect().center());
  QTest::mouseClick(mora, Qt::LeftButton, Qt::AltModifier, mora->rect().center());
  rightClick(*mora);
  settle();
  EXPECT_EQ(openMenu(), nullptr);
  EXPECT_EQ(visibleChild<YomiEditDialogView>(), nullptr);
  EXPECT_EQ(wordEditor.sentenceListProvider().get()[0].accentList()[0].moraList()[0].devoice(), DevoiceTypeEnum::auto_);
  EXPECT_TRUE(enabled.get());
  delete page;
}

// The pixels where two pictures of one size differ by more than the shading of an edge drawn under
// another clip.
int visiblyDifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int most =
          std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      if (most > 8) ++count;
    }
  }
  return count;
}

// After each edit on a page of four phrases, whatever its kind, what the window shows of the strip is
// what the strip draws now and what a strip made afresh on the edited data draws, each pause column's
// name tells its present pause, the columns are met in the order they stand in, and the focus stays
// where a click on the page put it. The faults: a pause or sentence column kept from before the edit
// that shows its old value or is not repainted, a new column met after the kept ones, or a column
// that goes taking the focus along.
TEST_F(PauseViewFixture, AfterEveryEditThePageShowsTheEditedDataAndTheFocusStays) {
  const auto phrase = [](std::vector<std::string> morae, PauseTypeEnum pause) {
    std::vector<Mora> list;
    for (auto& mora : morae) list.emplace_back(std::move(mora));
    return AccentPhrase(ImmutableList<Mora>(std::move(list)), 1, 2, Pause(pause, 0));
  };
  struct Steps : TuningHistorySink {
    void saveHistory() override {}
  } steps;
  TuningDataEditorController pageEditor(
      steps,
      TuningDataEditorInit{TuningData(SentenceList(std::vector<Sentence>{Sentence(
          Bos().withMsec(200), Eos(EosEnum::R, MoraParameter(), 500), EosEnum::F,
          ImmutableList<AccentPhrase>(
              {phrase({"ア", "イ", "ウ"}, PauseTypeEnum::short_), phrase({"エ", "オ"}, PauseTypeEnum::none),
               phrase({"カ", "キ", "ク"}, PauseTypeEnum::short_), phrase({"ケ", "コ"}, PauseTypeEnum::eos)}))}))});
  WidgetTuningEditPrompts prompts(window.get(), navigator, clock);
  const TuningEditGestureServices services{
      .editor = pageEditor, .textEntryEnabled = enabled, .player = player, .prompts = prompts, .log = log};
  TuningAccentMain::Options options;
  options.gestures = &services;
  // Gone before the editor and the services it uses, also when an assertion ends the test.
  auto page = std::make_unique<TuningAccentMain>(pageEditor, clock, std::move(options));
  main->hide();
  page->setMinimumHeight(420);
  window->layout()->addWidget(page.get());
  settle();
  TuningAccent& strip = *page->strip();

  // The pointer comes to each spot before it clicks there, as a hand's does.
  const auto clickAt = [](QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseMove(target, at);
    QTest::mouseClick(target, button, {}, at);
  };
  const auto shown = [&] { return pageEditor.sentenceListProvider().get()[0]; };
  const auto clickNode = [&](int accentIndex, int moraIndex) {
    TuningAccentPattern* pattern = strip.patterns()[static_cast<std::size_t>(accentIndex)];
    const bool high = AccentPhraseFunc::toAccentPatternData(pattern->phrase())[static_cast<std::size_t>(moraIndex)];
    clickAt(pattern, pattern->nodeCentre(moraIndex, high).toPoint());
  };
  const auto pauseArea = [&](int accentIndex) {
    return strip.pauses()[static_cast<std::size_t>(accentIndex)]->pauseArea();
  };
  // A click on the page gives the focus to where it stays while the page is worked.
  clickAt(&strip, QPoint(10, 100));
  settle();
  QWidget* focused = QApplication::focusWidget();
  ASSERT_TRUE(page->isAncestorOf(focused));

  struct Step {
    const char* edit;
    std::function<void()> make;
  };
  const std::vector<Step> edits = {
      {"another phrase's accent", [&] { clickNode(2, 1); }},
      {"a click on a pause column", [&] { clickAt(pauseArea(0), QPoint(32, 40)); }},
      {"a pause chosen from the menu",
       [&] {
         clickAt(pauseArea(1), QPoint(32, 40), Qt::RightButton);
         settle();
         choose(QStringLiteral("長ポーズ"));
       }},
      {"the accent of the phrase before a changed pause", [&] { clickNode(1, 1); }},
      {"a split",
       [&] {
         TuningAccentPattern* first = strip.patterns()[0];
         clickAt(first, first->splitterCentre(0).toPoint());
       }},
      {"a join", [&] { clickAt(strip.pauses()[1]->jointButton(), QPoint(32, 14)); }},
      {"the sentence's end type",
       [&] {
         auto* type = sentenceControl<TuningAccentEos>(QStringLiteral("TuningAccentEos"));
         clickAt(type, type->rect().center());
       }},
  };
  for (const Step& step : edits) {
    SCOPED_TRACE(step.edit);
    const Sentence before = shown();
    step.make();
    // The pointer off the strip: a fresh strip shows no hover.
    QTest::mouseMove(page.get(), QPoint(2, 2));
    settle();
    ASSERT_NE(shown(), before);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    for (TuningAccentPause* pause : strip.pauses()) {
      const Pause present = shown().accentList()[static_cast<std::size_t>(pause->accentIndex())].pause();
      EXPECT_EQ(pause->pauseArea()->accessibleName().toStdString(), TuningPauseFunc::pauseDescription(present))
          << "after phrase " << pause->accentIndex();
    }
    // Assistive tools, and searches for a column, meet the pause columns in the order they stand in.
    std::vector<int> met;
    for (TuningAccentPauseArea* area : strip.findChildren<TuningAccentPauseArea*>()) {
      if (area->isVisible()) met.push_back(area->mapTo(&strip, QPoint(0, 0)).x());
    }
    EXPECT_EQ(met.size(), strip.pauses().size());
    EXPECT_TRUE(std::is_sorted(met.begin(), met.end()));
    // What the window shows of the strip (its painted store) against the strip drawn now.
    const QRect area(strip.mapTo(window.get(), QPoint(0, 0)), strip.size());
    const QImage onScreen = QGuiApplication::primaryScreen()
                                ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(visiblyDifferentPixels(onScreen, drawn), 0) << "a column shows what it showed before the edit";
    // A strip made afresh on the same data beside it.
    QWidget holder;
    auto* fresh = new TuningAccent(pageEditor, TuningAccentModeEnum::serifTuning, {}, &services, &holder);
    fresh->resize(strip.size());
    EXPECT_EQ(fresh->grab().toImage(), strip.grab().toImage()) << "a kept column differs from a new one";
  }
}

// The reading dialog over a phrase of the editor, as the kana row opens it.
struct YomiDialogFixture : PauseViewFixture {
  YomiEditDialogView* open(YomiEditDialogController& controller) {
    task = std::make_unique<test::StartedTask<void>>(YomiEditDialog::show(controller, navigator, clock));
    settle();
    clock.advance(300ms);
    return visibleChild<YomiEditDialogView>();
  }
  // Latin letters key by key; kana as an input method commits them.
  void retype(YomiEditDialogView& dialog, const QString& text) {
    dialog.field()->selectAll();
    QTest::keyClick(dialog.field(), Qt::Key_Backspace);
    if (text.front().unicode() < 0x80) {
      QTest::keyClicks(dialog.field(), text);
      return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(dialog.field(), &commit);
  }
  std::unique_ptr<test::StartedTask<void>> task;
};

TEST_F(YomiDialogFixture, ARefusedReadingShowsTheErrorAndTheNextOpeningDoesNot) {
  YomiEditDialogController controller(editor(), 0, 0);
  YomiEditDialogView* dialog = open(controller);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->field()->text(), "アイウ");
  EXPECT_TRUE(dialog->field()->hasFocus());
  EXPECT_FALSE(dialog->errorLine()->isVisible());
  retype(*dialog, QStringLiteral("abc"));
  QTest::mouseClick(dialog->actions()->okButton(), Qt::LeftButton);
  settle();
  ASSERT_NE(visibleChild<YomiEditDialogView>(), nullptr);
  EXPECT_TRUE(dialog->errorLine()->isVisible());
  EXPECT_EQ(dialog->field()->text(), "abc");
  save(window->grab(), QStringLiteral("yomi_dialog_error"));
  QTest::mouseClick(dialog->actions()->cancelButton(), Qt::LeftButton);
  settle();
  EXPECT_TRUE(task->done());
  EXPECT_EQ(visibleChild<YomiEditDialogView>(), nullptr);
  EXPECT_EQ(undoCount(), 0);

  dialog = open(controller);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->errorLine()->isVisible());
  save(window->grab(), QStringLiteral("yomi_dialog"));
  retype(*dialog, QStringLiteral("てすと"));
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  settle();
  EXPECT_TRUE(task->done());
  std::vector<std::string> morae;
  for (const Mora& mora : sentence().accentList()[0].moraList()) morae.push_back(mora.mora());
  EXPECT_EQ(morae, (std::vector<std::string>{"テ", "ス", "ト"}));
  EXPECT_EQ(undoCount(), 1);
}

// The pause images as drawn: one bar for a short pause, two with a gap for a long one, in the
// edited colour while their menu or dialog is open; the end kinds' images differ from each other.
TEST(PauseIconPainterTest, ShortAndLongPausesAndTheEditedColourAreTold) {
  const auto paint = [](PauseIcon icon, bool edited) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PauseIconPainter::paint(painter, icon, edited, QRectF(0, 0, 24, 24));
    return image;
  };
  const QColor normal = QColor::fromRgba(theme::tuning::pauseIcon);
  const QColor edited = QColor::fromRgba(theme::tuning::edited);
  EXPECT_EQ(paint(PauseIcon::shortPause, false).pixelColor(12, 12), normal);
  EXPECT_EQ(paint(PauseIcon::shortPause, true).pixelColor(12, 12), edited);
  const QImage longPause = paint(PauseIcon::longPause, false);
  EXPECT_EQ(longPause.pixelColor(12, 12).alpha(), 0);  // the gap between the bars
  EXPECT_EQ(longPause.pixelColor(7, 12), normal);
  EXPECT_EQ(longPause.pixelColor(16, 12), normal);
  EXPECT_EQ(paint(PauseIcon::none, false), paint(PauseIcon::none, true));
  EXPECT_EQ(paint(PauseIcon::none, false).pixelColor(12, 12).alpha(), 0);

  std::vector<QImage> kinds;
  for (const UIEosEnum kind : {UIEosEnum::F_C_N, UIEosEnum::R, UIEosEnum::H, UIEosEnum::A}) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    EosIconPainter::paint(painter, kind, false, QRectF(0, 0, 32, 32));
    kinds.push_back(image);
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    for (std::size_t j = i + 1; j < kinds.size(); ++j) EXPECT_NE(kinds[i], kinds[j]) << i << " " << j;
  }
}

TEST(CheckMarkMenuTest, TicksOnlyThePresentChoiceAndDrawsTheMoraMenusSeparators) {
  test::WidgetApplication::ensure();
  QWidget host;
  CheckMenu menu{.entries = {{"読み編集", false},
                             CheckMenuEntry::separatorLine(),
                             CheckMenuEntry::separatorLine(),
                             {"無声化する", true},
                             {"無声化しない", false},
                             {"無声化を自動で行う", false}}};
  QMenu* shown = CheckMarkMenu::build(menu, &host);
  ASSERT_EQ(shown->actions().size(), 6);
  EXPECT_TRUE(shown->actions()[1]->isSeparator());
  EXPECT_EQ(shown->actions()[3]->data().toInt(), 3);
  shown->popup(QPoint(0, 0));
  QCoreApplication::processEvents();
  const QImage picture = shown->grab().toImage();
  save(QPixmap::fromImage(picture), QStringLiteral("mora_menu"));
  // Green is found on the ticked row only.
  const auto hasGreen = [&](QAction* action) {
    const QRect row = shown->actionGeometry(action);
    for (int y = row.top(); y <= row.bottom(); ++y) {
      for (int x = row.left(); x < row.left() + 40; ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        if (pixel.green() > 120 && pixel.red() < 120 && pixel.blue() < 120) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(hasGreen(shown->actions()[3]));
  EXPECT_FALSE(hasGreen(shown->actions()[4]));
  EXPECT_FALSE(hasGreen(shown->actions()[0]));
  shown->close();
}

}  // namespace
}  // namespace tavrin
