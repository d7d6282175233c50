#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <optional>

#include "controls/theme.h"

namespace tavrin {

// A raised card around its content: a 0.5-unit border with corners of radius 4 and a fill that
// is transparent unless given, so the parent shows through.
class MyCard : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    double elevation = theme::size::cardElevation;
    std::optional<QColor> fillColor;
    std::optional<QColor> borderColor;
    std::optional<QMargins> margin;
  };

  MyCard(QWidget* content, Options options, QWidget* parent = nullptr);
  explicit MyCard(QWidget* content, QWidget* parent = nullptr) : MyCard(content, Options{}, parent) {}

  QWidget* content() const { return content_; }
  // The rectangle inside the margin that the border outlines.
  QRect cardRect() const;
  // Changes the fill and the border colour (none: the defaults) and repaints.
  void setColors(std::optional<QColor> fillColor, std::optional<QColor> borderColor);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* content_;
  Options options_;
};

}  // namespace tavrin
