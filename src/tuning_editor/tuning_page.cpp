#include "tuning_editor/tuning_page.h"

namespace tavrin {

namespace {

std::string_view tuningPageName(TuningPage page) {
  switch (page) {
    case TuningPage::accent:
      return "accent";
    case TuningPage::all:
      return "all";
    case TuningPage::volume:
      return "volume";
    case TuningPage::speed:
      return "speed";
    case TuningPage::pitch:
      return "pitch";
    case TuningPage::emph:
      return "emph";
    case TuningPage::style:
      return "style";
  }
  return "accent";
}

}  // namespace

std::string textOf(TuningPage page) { return "TuningPage." + std::string(tuningPageName(page)); }

std::optional<std::string_view> sliderSettingKeyOf(TuningPage page) {
  switch (page) {
    case TuningPage::volume:
    case TuningPage::speed:
    case TuningPage::pitch:
    case TuningPage::emph:
      return tuningPageName(page);
    default:
      return std::nullopt;
  }
}

}  // namespace tavrin
