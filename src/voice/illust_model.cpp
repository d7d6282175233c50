#include "voice/illust_model.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <zip.h>

namespace tavrin {

namespace {

struct ZipDeleter {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileDeleter {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string readEntry(zip_t* archive, zip_uint64_t index) {
  zip_stat_t stat;
  if (zip_stat_index(archive, index, 0, &stat) != 0) throw std::runtime_error(zip_strerror(archive));
  std::unique_ptr<zip_file_t, ZipFileDeleter> file(zip_fopen_index(archive, index, 0));
  if (!file) throw std::runtime_error(zip_strerror(archive));
  std::string bytes;
  char buffer[16384];
  zip_int64_t count = 0;
  while ((count = zip_fread(file.get(), buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(count));
  if (count < 0) throw std::runtime_error(zip_file_strerror(file.get()));
  return bytes;
}

}  // namespace

IllustModel::IllustModel(const std::string& path, VoiceLog* log) {
  if (log) log->debug("Loading illusts.\n    path: " + path);
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error)) {
    loadPackage(path, log);
  } else if (std::filesystem::is_directory(path, error)) {
    loadFolder(path, log);
  }
}

void IllustModel::loadPackage(const std::string& path, VoiceLog* log) {
  try {
    int errorCode = 0;
    std::unique_ptr<zip_t, ZipDeleter> archive(zip_open(path.c_str(), ZIP_RDONLY, &errorCode));
    if (!archive) throw std::runtime_error("Not a zip archive (libzip error " + std::to_string(errorCode) + ")");
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      const char* rawName = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
      if (!rawName) throw std::runtime_error(zip_strerror(archive.get()));
      const std::string name = rawName;
      if (endsWith(name, "bgcolor.txt")) {
        try {
          bgColor_ = parseColor(readEntry(archive.get(), static_cast<zip_uint64_t>(i)));
        } catch (const std::exception&) {
          if (log) log->warning("Failed to read bgcolor.\n    path: " + path);
          bgColor_.reset();
        }
      } else if (!endsWith(name, "readme.txt")) {
        images_[keyOf(name)] = readEntry(archive.get(), static_cast<zip_uint64_t>(i));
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

void IllustModel::loadFolder(const std::string& path, VoiceLog* log) {
  try {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      if (!in) throw std::runtime_error("Cannot read " + entry.path().string());
      images_[keyOf(entry.path().string())] =
          std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

int IllustModel::parseColor(const std::string& text) {
  std::string compact;
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
  }
  if (compact.empty() || compact.front() != '#') throw std::runtime_error("Invalid color code format");
  const std::string digits = compact.substr(1);
  if (digits.size() != 6) throw std::runtime_error("Invalid color code length");
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (error != std::errc() || end != digits.data() + digits.size()) {
    throw std::runtime_error("Invalid color code: " + digits);
  }
  if (value < 0 || value > 0xFFFFFF) throw std::runtime_error("Invalid color code range");
  return value;
}

std::string IllustModel::keyOf(const std::string& name) {
  const auto slash = name.find_last_of('/');
  const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  return last.substr(0, last.find('.'));
}

}  // namespace tavrin
