#include "illust/image_state.h"

#include <nlohmann/json.hpp>

namespace tavrin {

std::string nameOf(ImageType value) {
  switch (value) {
    case ImageType::none:
      return "none";
    case ImageType::background:
      return "background";
    case ImageType::foreground:
      return "foreground";
    case ImageType::icon:
      return "icon";
  }
  return "none";
}

std::string nameOf(EyeType value) {
  switch (value) {
    case EyeType::none:
      return "none";
    case EyeType::close:
      return "close";
    case EyeType::open:
      return "open";
  }
  return "none";
}

std::string nameOf(MouthType value) {
  switch (value) {
    case MouthType::none:
      return "none";
    case MouthType::close:
      return "close";
    case MouthType::open:
      return "open";
    case MouthType::A:
      return "A";
    case MouthType::I:
      return "I";
    case MouthType::U:
      return "U";
    case MouthType::E:
      return "E";
    case MouthType::O:
      return "O";
  }
  return "none";
}

std::string toString(ImageType value) { return "ImageType." + nameOf(value); }
std::string toString(EyeType value) { return "EyeType." + nameOf(value); }
std::string toString(MouthType value) { return "MouthType." + nameOf(value); }

std::string ImageState::toString() const {
  return "ImageState(type: " + tavrin::toString(type_) + ", styleName: " + styleName_ +
         ", eye: " + tavrin::toString(eye_) + ", mouth: " + tavrin::toString(mouth_) + ")";
}

nlohmann::ordered_json ImageState::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["type"] = nameOf(type_);
  json["styleName"] = styleName_;
  json["eye"] = nameOf(eye_);
  json["mouth"] = nameOf(mouth_);
  return json;
}

std::size_t ImageStateHash::operator()(const ImageState& state) const noexcept {
  std::size_t hash = std::hash<std::string>()(state.styleName());
  const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
  mix(static_cast<std::size_t>(state.type()));
  mix(static_cast<std::size_t>(state.eye()));
  mix(static_cast<std::size_t>(state.mouth()));
  return hash;
}

}  // namespace tavrin
