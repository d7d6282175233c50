#include "core/tuning/serif_slider_parameter_func.h"

#include "core/tuning/serif_styles_func.h"

namespace tavrin {

SerifSliderParameter SerifSliderParameterFunc::toAddUpParameter(const SerifSliderParameter& parameter,
                                                                const SerifSliderParameter& other) {
  return SerifSliderParameter(parameter.volume() + other.volume(), parameter.speed() + other.speed(),
                              parameter.pitch() + other.pitch(), parameter.emph() + other.emph(),
                              SerifStylesFunc::toAddUpStyles(parameter.styles(), other.styles()));
}

SerifSliderParameter SerifSliderParameterFunc::toSubtractParameter(const SerifSliderParameter& parameter,
                                                                   const SerifSliderParameter& other) {
  return SerifSliderParameter(parameter.volume() - other.volume(), parameter.speed() - other.speed(),
                              parameter.pitch() - other.pitch(), parameter.emph() - other.emph(),
                              SerifStylesFunc::toSubtractStyles(parameter.styles(), other.styles()));
}

}  // namespace tavrin
