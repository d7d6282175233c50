#include "widget_fixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QVBoxLayout>

#include "controls/view/app_theme.h"
#include "core/l10n/app_localizations_ja.h"
#include "platform/registry.h"
#include "support/widget_application.h"

namespace tavrin::test {

namespace {
void ensureThemedApplication() {
  WidgetApplication::ensure();
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  applyAppTheme(*app);
}
}  // namespace

void WidgetFixture::SetUp() {
  ensureThemedApplication();
  Registry::put<const AppLocalizations>(std::make_shared<AppLocalizationsJa>());
  window = std::make_unique<QWidget>();
  window->resize(1000, 700);
  auto* layout = new QVBoxLayout(window.get());
  editor = new QLineEdit(window.get());
  editor->setObjectName(QStringLiteral("editor"));
  layout->addWidget(editor);
  layout->addStretch(1);
  saveAction = new QAction(window.get());
  saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  saveAction->setShortcutContext(Qt::WindowShortcut);
  window->addAction(saveAction);
  QObject::connect(saveAction, &QAction::triggered, [this] { ++saveTriggered; });
  overlay = new NavigatorOverlay(navigator, window.get());
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  editor->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), editor);
}

void WidgetFixture::TearDown() {
  window.reset();
  settle();
  Registry::reset();
}

void WidgetFixture::hover(QWidget* widget, bool inside) {
  if (inside) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(widget, &enter);
  } else {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
  }
}

void WidgetFixture::settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace tavrin::test
