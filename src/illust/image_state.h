#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// The layer a picture belongs to.
enum class ImageType { none, background, foreground, icon };
enum class EyeType { none, close, open };
enum class MouthType { none, close, open, A, I, U, E, O };

// "ImageType.foreground", "EyeType.open", "MouthType.A"...
std::string toString(ImageType value);
std::string toString(EyeType value);
std::string toString(MouthType value);
// The bare names ("foreground", "open", "A"), as the JSON form writes them.
std::string nameOf(ImageType value);
std::string nameOf(EyeType value);
std::string nameOf(MouthType value);

// The key of one picture of an illustration set: layer, voice style ("" for the normal picture), eye
// state and mouth shape. Immutable.
class ImageState {
 public:
  ImageState() = default;
  ImageState(ImageType type, std::string styleName, EyeType eye, MouthType mouth)
      : type_(type), styleName_(std::move(styleName)), eye_(eye), mouth_(mouth) {}

  // The foreground in the normal style with open eyes and a closed mouth: what the pane starts with
  // and what choosing the foreground without a state picks.
  static ImageState defaultForeground() {
    return ImageState(ImageType::foreground, "", EyeType::open, MouthType::close);
  }

  ImageType type() const { return type_; }
  const std::string& styleName() const { return styleName_; }
  EyeType eye() const { return eye_; }
  MouthType mouth() const { return mouth_; }

  ImageState withType(ImageType value) const { return ImageState(value, styleName_, eye_, mouth_); }
  ImageState withStyleName(std::string value) const { return ImageState(type_, std::move(value), eye_, mouth_); }
  ImageState withEye(EyeType value) const { return ImageState(type_, styleName_, value, mouth_); }
  ImageState withMouth(MouthType value) const { return ImageState(type_, styleName_, eye_, value); }

  bool operator==(const ImageState&) const = default;

  // "ImageState(type: ImageType.foreground, styleName: A, eye: EyeType.open, mouth: MouthType.close)".
  std::string toString() const;
  // {"type", "styleName", "eye", "mouth"} with the enum values by name.
  nlohmann::ordered_json toJson() const;

 private:
  ImageType type_ = ImageType::none;
  std::string styleName_;
  EyeType eye_ = EyeType::none;
  MouthType mouth_ = MouthType::none;
};

struct ImageStateHash {
  std::size_t operator()(const ImageState& state) const noexcept;
};

}  // namespace tavrin

template <>
struct std::hash<tavrin::ImageState> : tavrin::ImageStateHash {};
