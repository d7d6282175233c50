#pragma once

#include <utility>

#include "platform/cell.h"

namespace tavrin {

// The working copy of one settings section while the settings dialog is open: a state cell whose
// state is the section record. Every set notifies the watchers, also with an equal record; nothing
// is saved until the dialog is confirmed. UI thread only.
template <typename Section>
class AppSettingsSectionNotifier {
 public:
  explicit AppSettingsSectionNotifier(Section initial) : cell_(std::move(initial), EqualValues::notify) {}
  AppSettingsSectionNotifier(const AppSettingsSectionNotifier&) = delete;
  AppSettingsSectionNotifier& operator=(const AppSettingsSectionNotifier&) = delete;

  const Section& state() const { return cell_.get(); }
  // Watch through the cell (`watch(owner, ...)` or `changed().listen(...)`).
  Cell<Section>& cell() { return cell_; }

 protected:
  void setState(Section section) { cell_.set(std::move(section)); }

 private:
  Cell<Section> cell_;
};

}  // namespace tavrin
