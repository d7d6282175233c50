#pragma once

#include "controls/my_dropdown_button_controller.h"
#include "controls/view/dropdown_button_view.h"

namespace tavrin {

// The drop-down selection control over values of type T. The button never changes its value
// itself: its user calls `update` with the new arguments after `onChanged`.
template <typename T>
class MyDropdownButton : public DropdownButtonView {
 public:
  struct Options {
    std::optional<QString> hint;
    double itemHeight = 20;
    bool isExpanded = false;
    // Space before each entry's text, in the button and in the menu.
    int itemIndent = 0;
    std::optional<QColor> focusColor = std::nullopt;
    // What the closed button shows, one per entry in menu order; none: the entries' texts.
    std::function<std::vector<MyDropdownSelectedItem>()> selectedItemBuilder = {};
  };

  MyDropdownButton(std::vector<MyDropdownMenuItem<T>> items,
                   typename MyDropdownButtonController<T>::OnChanged onChanged, std::optional<T> value,
                   Options options = {}, QWidget* parent = nullptr)
      : DropdownButtonView(parent),
        controller_(std::move(items), std::move(onChanged), std::move(value)),
        options_(std::move(options)) {
    QObject::connect(this, &DropdownButtonView::chosen, this, [this](int index) { controller_.choose(index); });
    refreshFace();
  }

  void update(std::vector<MyDropdownMenuItem<T>> items, typename MyDropdownButtonController<T>::OnChanged onChanged,
              std::optional<T> value) {
    controller_.update(std::move(items), std::move(onChanged), std::move(value));
    refreshFace();
  }

  const MyDropdownButtonController<T>& controller() const { return controller_; }

 private:
  void refreshFace() {
    DropdownButtonFace face;
    for (const auto& item : controller_.items()) {
      face.rows.push_back({item.text, item.enabled, item.alignment, item.tooltip});
      face.faces.push_back({item.text, std::nullopt});
    }
    if (options_.selectedItemBuilder) face.faces = options_.selectedItemBuilder();
    face.selectedIndex = controller_.selectedIndex();
    face.hint = options_.hint;
    face.enabled = controller_.isEnabled();
    face.itemHeight = options_.itemHeight;
    face.isExpanded = options_.isExpanded;
    face.indent = options_.itemIndent;
    face.focusColor = options_.focusColor;
    setFace(std::move(face));
  }

  MyDropdownButtonController<T> controller_;
  Options options_;
};

}  // namespace tavrin
