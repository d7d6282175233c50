#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "controls/view/custom_dialog_frame.h"
#include "platform/navigator.h"

namespace tavrin::test {

// What the topmost alert of a navigator shows, read from its live widgets.
struct ShownAlert {
  QString kind;  // "InfoAlert", "ErrorAlert" or "SelectAlert"
  QString title;
  QString message;
  bool hasDetail = false;
  QStringList buttons;  // their texts, left to right

  bool operator==(const ShownAlert&) const = default;
};

inline CustomDialogFrame* topAlertFrame(const Navigator& navigator) {
  const Navigator::Entry* top = navigator.top();
  return top ? qobject_cast<CustomDialogFrame*>(top->route.content.data()) : nullptr;
}

inline std::optional<ShownAlert> topAlert(const Navigator& navigator) {
  CustomDialogFrame* frame = topAlertFrame(navigator);
  if (!frame || !frame->content()) return std::nullopt;
  ShownAlert alert;
  alert.kind = frame->content()->objectName();
  alert.title = frame->titleLabel()->text();
  if (auto* message = frame->findChild<QLabel*>(QStringLiteral("CustomAlertMessage"))) alert.message = message->text();
  alert.hasDetail = frame->findChild<QLabel*>(QStringLiteral("CustomAlertDetailLabel")) != nullptr ||
                    frame->findChild<QPlainTextEdit*>(QStringLiteral("CustomAlertDetailText")) != nullptr;
  QList<QPushButton*> buttons = frame->content()->findChildren<QPushButton*>();
  std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  for (QPushButton* button : buttons) alert.buttons << button->text();
  return alert;
}

// A button of the topmost alert by its object name ("CustomAlertOkButton", "CustomAlertYesButton",
// "CustomAlertNoButton"); null when there is none.
inline QPushButton* topAlertButton(const Navigator& navigator, const char* name) {
  CustomDialogFrame* frame = topAlertFrame(navigator);
  return frame ? frame->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace tavrin::test
