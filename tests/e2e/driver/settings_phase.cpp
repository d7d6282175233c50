/*
 * Drives the running editor through one walk: a line is typed, the WAVE format changed in the
 * settings dialog, the block exported, the project saved and the window closed. SettingsWalk::run
 * fixes the order, since the export has to come after the format is confirmed and the close after
 * the save. The page found in the first step is kept in editor_ for the later ones. Each step acts
 * through WindowUser and then waits for a visible effect, so a step that has none ends the walk
 * with StepFailed.
 */
#include "settings_phase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTextEdit>
#include <QVariantAnimation>

#include "window_user.h"

namespace tavrin::e2e {

namespace {

// Compared whole with the drop-down's accessible name, so it has to match the shown text to the
// letter.
const QString kFormat = QStringLiteral("WAVE 22050Hz 16bit");

// Null while no block is visible, which lets callers poll it. The class is matched by its name, so
// the editor's header is not needed here.
QTextEdit* firstBlockField(QWidget& editor) {
  for (auto* field : editor.findChildren<QTextEdit*>()) {
    if (field->inherits("tavrin::TextBlockTextField") && field->isVisible()) return field;
  }
  return nullptr;
}

// The search begins at `widget` itself and gives null when no ancestor has the name.
QWidget* enclosingNamed(QWidget* widget, const QString& name) {
  while (widget && widget->objectName() != name) widget = widget->parentWidget();
  return widget;
}

// Counts the folder's own files, not those in subfolders; a folder that does not exist counts 0.
int wavesIn(const QString& folder) {
  return static_cast<int>(QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files).size());
}

class SettingsWalk {
 public:
  explicit SettingsWalk(WindowUser& user) : user_(user), exportFolder_(qEnvironmentVariable("TAVRIN_E2E_EXPORT")) {}

  void run() {
    openMainPage();
    typeALine();
    chooseTheFormat();
    exportTheBlock();
    // Saved, so that closing asks nothing.
    user_.clickMenuItem(QStringLiteral("menuFile"), QStringLiteral("menuItemSaveProject"));
    user_.waitUntil([&] { return !user_.mainWindow().windowTitle().contains(QLatin1Char('*')); },
                    QStringLiteral("the title to lose its unsaved mark"));
    // Set up before close(), since a question raised inside close() could hold that call until it
    // is answered.
    user_.answerSaveQuestionsWithDiscard();
    WindowUser::report(QStringLiteral("e2e closing"));
    user_.mainWindow().close();
  }

 private:
  void openMainPage() {
    editor_ = &user_.openMainPage();
    user_.waitUntil([&] { return firstBlockField(*editor_) != nullptr; }, QStringLiteral("a block"));
  }

  void typeALine() {
    QTextEdit* field = firstBlockField(*editor_);
    // A text edit gets its mouse input through its viewport, so the click goes there.
    user_.click(*field->viewport());
    user_.waitUntil([&] { return field->hasFocus(); }, QStringLiteral("the block's field to take the focus"));
    user_.commit(*field, QStringLiteral("きょうはいいてんきですね。"), QStringLiteral("今日はいい天気ですね。"));
    user_.waitUntil([&] { return !field->toPlainText().isEmpty(); }, QStringLiteral("the typed line"));
  }

  void chooseTheFormat() {
    user_.clickMenuItem(QStringLiteral("menuTool"), QStringLiteral("menuItemApplicationSettings"));
    auto* page = qobject_cast<QScrollArea*>(user_.waitVisible(QStringLiteral("PreferencesMain")));
    if (!page) throw StepFailed("the settings page is no scroll area");
    user_.shot(QStringLiteral("51_settings_opened"));
    QWidget* format = page->findChild<QWidget*>(QStringLiteral("SaveWaveFormatDropDown"));
    if (!format) throw StepFailed("the settings page has no format drop-down");
    page->ensureWidgetVisible(format);
    user_.click(*format);
    // The open menu takes the focus on the chosen entry, 48000 Hz; 22050 Hz is three rows down.
    user_.waitUntil(
        [] {
          QWidget* focus = QApplication::focusWidget();
          return focus && focus->inherits("tavrin::DropdownMenuOverlay");
        },
        QStringLiteral("the format menu to open"));
    QWidget* menu = QApplication::focusWidget();
    // Its rows fade in one after another; the picture waits for the last one.
    user_.waitUntil(
        [&] {
          // A menu without an animation counts as open already.
          const auto* fade = menu->findChild<QVariantAnimation*>();
          return !fade || fade->state() == QAbstractAnimation::Stopped;
        },
        QStringLiteral("the menu's opening to end"));
    user_.shot(QStringLiteral("52_format_menu"));
    for (int i = 0; i < 3; ++i) user_.keyClick(*menu, Qt::Key_Down);
    user_.keyClick(*menu, Qt::Key_Return);
    // The key presses only count rows; this check on the shown name is what catches a menu with
    // another order.
    user_.waitUntil([&] { return format->accessibleName() == kFormat; },
                    QStringLiteral("the drop-down to show ") + kFormat);
    user_.shot(QStringLiteral("53_format_chosen"));
    // OK lies outside the scrolled page, so the search climbs to the dialog's frame and goes down
    // again from there.
    QWidget* frame = enclosingNamed(page, QStringLiteral("CustomDialog"));
    auto* ok = frame ? frame->findChild<QAbstractButton*>(QStringLiteral("CustomDialogOkButton")) : nullptr;
    if (!ok) throw StepFailed("the settings dialog has no OK");
    // Closing may delete the page; the QPointer then turns null, which counts as closed.
    QPointer<QWidget> shown = page;
    user_.click(*ok);
    user_.waitUntil([&] { return !shown || !shown->isVisible(); }, QStringLiteral("the settings dialog to close"));
    WindowUser::report(QStringLiteral("e2e settings confirmed"));
  }

  void exportTheBlock() {
    user_.click(*firstBlockField(*editor_)->viewport());
    user_.clickMenuItem(QStringLiteral("menuTuning"), QStringLiteral("menuItemExport"));
    QPointer<QWidget> dialog = user_.waitVisible(QStringLiteral("FileSaveDialogByNamingRuleView"));
    user_.typeExportFolder(*dialog, exportFolder_);
    auto* run = dialog->findChild<QWidget*>(QStringLiteral("ExportButton"));
    if (!run) throw StepFailed("the export dialog has no button 書き出しを実行");
    user_.clickFaceWhenEnabled(*run, QStringLiteral("書き出しを実行"));
    // Wants exactly one file, so the folder must hold no WAV beforehand: an old one would satisfy
    // the wait early, and together with the new one make two.
    user_.waitUntil([&] { return wavesIn(exportFolder_) == 1; }, QStringLiteral("one WAV file in ") + exportFolder_);
    user_.waitUntil([&] { return !dialog || !dialog->isVisible(); }, QStringLiteral("the export dialog to close"));
    user_.shot(QStringLiteral("54_exported"));
    WindowUser::report(QStringLiteral("e2e settings exported"));
  }

  WindowUser& user_;
  QString exportFolder_;
  // Null until openMainPage has run; typeALine and exportTheBlock dereference it.
  QWidget* editor_ = nullptr;
};

}  // namespace

void settingsExportPhase(WindowUser& user) { SettingsWalk(user).run(); }

}  // namespace tavrin::e2e
