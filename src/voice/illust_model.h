#pragma once

#include <map>
#include <optional>
#include <string>

#include "voice/voice_log.h"

namespace tavrin {

// The illustration set of a voice or a character, loaded once from a package file (a zip such as a
// voice folder's "images.dat") or a folder (such as "images") and never changed afterwards. Holds
// the picture bytes by their base name ("1_1_0", "icon"), the background colour of a package's
// "bgcolor.txt" and the path it was loaded from. Models are compared by identity, so they are held
// by shared pointer and never copied.
class IllustModel {
 public:
  // Empty: no pictures, colour or path.
  IllustModel() = default;
  // Loads at once; never fails. A path that names nothing, or a damaged package or folder, leaves the
  // model without a path (warnings go to `log`, which may be null).
  IllustModel(const std::string& path, VoiceLog* log);

  IllustModel(const IllustModel&) = delete;
  IllustModel& operator=(const IllustModel&) = delete;

  const std::map<std::string, std::string>& images() const { return images_; }
  // 24-bit RGB, 0..0xFFFFFF.
  const std::optional<int>& bgColor() const { return bgColor_; }
  const std::optional<std::string>& path() const { return path_; }
  bool isEmpty() const { return images_.empty(); }

  // "#" and six hexadecimal digits, white space anywhere ignored; throws std::runtime_error with
  // "Invalid color code format", "Invalid color code length" or "Invalid color code range".
  static int parseColor(const std::string& text);
  // The key of a picture file: its last path component up to the first ".".
  static std::string keyOf(const std::string& name);

 private:
  void loadPackage(const std::string& path, VoiceLog* log);
  void loadFolder(const std::string& path, VoiceLog* log);

  std::map<std::string, std::string> images_;
  std::optional<int> bgColor_;
  std::optional<std::string> path_;
};

}  // namespace tavrin
