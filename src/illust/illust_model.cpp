#include "illust/illust_model.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "core/archive/bounded_zip_archive.h"
#include "core/files/file_bytes.h"
#include "core/text/strict_utf8.h"
#include "core/text/string_split.h"

namespace tavrin {

namespace {

const std::map<std::string, ImageType> imageTypeMap = {
    {"0", ImageType::background}, {"1", ImageType::foreground}, {"2", ImageType::icon}};
const std::map<std::string, EyeType> eyeTypeMap = {{"0", EyeType::close}, {"1", EyeType::open}};
const std::map<std::string, MouthType> mouthTypeMap = {
    {"0", MouthType::close}, {"1", MouthType::A}, {"2", MouthType::I},   {"3", MouthType::U},
    {"4", MouthType::E},     {"5", MouthType::O}, {"9", MouthType::open}};

template <typename T>
T lookUp(const std::map<std::string, T>& map, const std::string& code, T otherwise) {
  const auto it = map.find(code);
  return it == map.end() ? otherwise : it->second;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The last component of a path; a trailing "/" (a folder entry of a zip) is not a component.
std::string lastComponent(std::string name) {
  while (name.size() > 1 && name.back() == '/') name.pop_back();
  const auto slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

IllustModel::IllustModel(const std::string& path, LogSink* log) {
  if (log) log->debug("Loading illusts.\n    path: " + path);
  std::error_code error;
  if (path.empty()) return;
  if (std::filesystem::is_regular_file(path, error)) {
    loadPackage(path, log);
  } else if (std::filesystem::is_directory(path, error)) {
    loadFolder(path, log);
  }
}

std::optional<std::string> IllustModel::getIllust(ImageType type, const std::optional<ImageState>& state) const {
  const ImageState key = type == ImageType::foreground ? state.value_or(ImageState::defaultForeground())
                                                       : ImageState(type, "", EyeType::none, MouthType::none);
  const auto it = images_.find(key);
  if (it == images_.end()) return std::nullopt;
  return it->second;
}

void IllustModel::loadPackage(const std::string& path, LogSink* log) {
  try {
    BoundedZipArchive archive(path);
    for (std::uint64_t i = 0; i < archive.entryCount(); ++i) {
      const std::string name = archive.name(i);
      if (endsWith(name, "bgcolor.txt")) {
        try {
          bgColor_ = parseColor(archive.read(i));
        } catch (const ZipLimitError&) {
          throw;  // an oversized entry makes the whole package broken
        } catch (const std::exception&) {
          if (log) log->warning("Failed to read bgcolor.\n    path: " + path);
          bgColor_.reset();
        }
      } else if (!endsWith(name, "readme.txt")) {
        images_.insert_or_assign(extractImageState(name), archive.read(i));
      }
    }
    path_ = path;
  } catch (const std::exception& e) {
    if (log) {
      log->warning("Failed to read illust.\n    path: " + path);
      log->debug(e.what());
    }
  }
}

void IllustModel::loadFolder(const std::string& path, LogSink* log) {
  // A character file may name any folder, so a folder is held to the same bounds as a package.
  const ZipLimits limits;
  try {
    std::uint64_t files = 0;
    std::uint64_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (!entry.is_regular_file()) continue;
      if (++files > limits.maxEntries) throw ZipLimitError("The folder holds too many files");
      if (entry.file_size() > limits.maxEntryBytes || total + entry.file_size() > limits.maxTotalBytes) {
        throw ZipLimitError("The folder's pictures are too large: " + entry.path().string());
      }
      std::string error;
      std::optional<std::string> bytes = FileBytes::read(entry.path(), error);
      if (!bytes) throw std::runtime_error(error);
      total += bytes->size();
      images_.insert_or_assign(extractImageState(entry.path().string()), std::move(*bytes));
    }
    path_ = path;
  } catch (const std::exception& e) {
    images_.clear();
    if (log) {
      log->warning("Failed to read illust.\n    path: " + path);
      log->debug(e.what());
    }
  }
}

int IllustModel::parseColor(const std::string& bytes) {
  const std::optional<QString> text = decodeStrictUtf8(bytes);
  if (!text) throw std::runtime_error("The colour text is not UTF-8");
  QString compact;
  for (const QChar c : *text) {
    if (!c.isSpace()) compact.append(c);
  }
  if (!compact.startsWith(QLatin1Char('#'))) throw std::runtime_error("Invalid color code format");
  const QString digits = compact.mid(1);
  if (digits.size() != 6) throw std::runtime_error("Invalid color code length");
  const std::string ascii = digits.toStdString();
  const char* begin = ascii.data();
  if (*begin == '+') ++begin;
  int value = 0;
  const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value, 16);
  if (error != std::errc() || end != ascii.data() + ascii.size() || begin == end) {
    throw std::runtime_error("Invalid color code: " + ascii);
  }
  if (value < 0 || value > 0xFFFFFF) throw std::runtime_error("Invalid color code range");
  return value;
}

ImageState IllustModel::extractImageState(const std::string& name) {
  const std::string last = lastComponent(name);
  const std::string base = last.substr(0, last.find('.'));
  const std::vector<std::string> parts = StringSplit::split(base, '_');
  const ImageType type = base == "icon" ? ImageType::icon : lookUp(imageTypeMap, parts[0], ImageType::none);
  const EyeType eye = parts.size() < 2 ? EyeType::none : lookUp(eyeTypeMap, parts[1], EyeType::none);
  const MouthType mouth = parts.size() < 3 ? MouthType::none : lookUp(mouthTypeMap, parts[2], MouthType::none);
  const std::string styleName = parts.size() < 4 ? "" : parts[3];
  return ImageState(type, styleName, eye, mouth);
}

}  // namespace tavrin
