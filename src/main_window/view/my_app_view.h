#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace tavrin {

// The application frame in the main window's content area. Until the main page is built it
// shows the loading page.
class MyAppView : public QWidget {
  Q_OBJECT
 public:
  MyAppView(std::optional<QString> projectFilePath, QWidget* parent);

  const std::optional<QString>& projectFilePath() const { return projectFilePath_; }

 private:
  std::optional<QString> projectFilePath_;
};

}  // namespace tavrin
