#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/log/log_sink.h"
#include "illust/image_state.h"

namespace tavrin {

// The illustration set of a voice or a character, loaded once from a package file (a zip such as a
// voice folder's "images.dat" or a package of the packages folder) or from a folder (such as
// "images") and never changed afterwards. Holds the encoded picture files by the key their file
// names give, the background colour of a package's "bgcolor.txt" and the path it was loaded from.
// Models are compared by identity, so they are held by shared pointer and never copied.
class IllustModel {
 public:
  using Images = std::unordered_map<ImageState, std::string>;

  // Empty: no pictures, colour or path.
  IllustModel() = default;
  // Loads at once; never fails. A path that names nothing leaves the set empty; a damaged or
  // oversized package keeps the pictures read before the fault, a damaged folder none; either way the
  // model gets no path (warnings go to `log`, which may be null).
  IllustModel(const std::string& path, LogSink* log);

  IllustModel(const IllustModel&) = delete;
  IllustModel& operator=(const IllustModel&) = delete;

  const Images& images() const { return images_; }
  // 24-bit RGB, 0..0xFFFFFF.
  const std::optional<int>& bgColor() const { return bgColor_; }
  // Set only when loading ran to its end.
  const std::optional<std::string>& path() const { return path_; }
  bool isEmpty() const { return images_.empty(); }

  // The picture stored under exactly this key, without any fallback. For the foreground the key is
  // `state`, or the open-eyed, closed-mouthed normal picture when none is given; for the other
  // layers it is the layer with the normal style and no eye or mouth.
  std::optional<std::string> getIllust(ImageType type, const std::optional<ImageState>& state = std::nullopt) const;

  // "#" and six hexadecimal digits as UTF-8, white space anywhere ignored; throws std::runtime_error
  // with "Invalid color code format", "Invalid color code length" or "Invalid color code range", or
  // another message for malformed text or digits.
  static int parseColor(const std::string& text);
  // The key a picture's file name gives: type, eye, mouth and style codes joined by "_" before the
  // first "." of the last path component ("1_0_3_A.png", "icon.png", "0.png").
  static ImageState extractImageState(const std::string& name);

 private:
  void loadPackage(const std::string& path, LogSink* log);
  void loadFolder(const std::string& path, LogSink* log);

  Images images_;
  std::optional<int> bgColor_;
  std::optional<std::string> path_;
};

}  // namespace tavrin
