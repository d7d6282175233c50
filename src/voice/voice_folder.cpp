#include "voice/voice_folder.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <thread>
#include <utility>

#include "voice/info_bin.h"

namespace tavrin {

namespace {

namespace fs = std::filesystem;

std::string join(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

bool isFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// What one folder's reading logs, kept until it can be written on the thread that owns the log.
class HeldLog : public LogSink {
 public:
  void write(Level level, const std::string& message) override { lines_.emplace_back(level, message); }
  void replayTo(LogSink& log) const {
    for (const auto& [level, message] : lines_) log.write(level, message);
  }

 private:
  std::vector<std::pair<Level, std::string>> lines_;
};

}  // namespace

std::string VoiceFolder::keyOf(const std::string& folder) {
  fs::path path(folder);
  if (!path.has_filename()) path = path.parent_path();
  return path.filename().string();
}

std::string VoiceFolder::dictionaryPath(const std::string& folder) {
  return join(folder, keyOf(folder) + dictionaryExtension);
}

std::string VoiceFolder::infoPath(const std::string& folder) {
  const std::string infox = join(folder, "infox.bin");
  return isFile(infox) ? infox : join(folder, "info.bin");
}

std::string VoiceFolder::illustPath(const std::string& folder) {
  const std::string package = join(folder, "images.dat");
  return isFile(package) ? package : join(folder, "images");
}

bool VoiceFolder::checkConfig(const std::string& folder, LogSink& log) {
  const std::string infox = join(folder, "infox.bin");
  const std::string info = join(folder, "info.bin");
  const bool hasInfo = isFile(infox) || isFile(info);
  if (!hasInfo) log.debug(infox + " および " + info + " のどちらも存在していません");
  const std::string dictionary = dictionaryPath(folder);
  const bool hasDictionary = isFile(dictionary);
  if (!hasDictionary) log.debug(dictionary + " が存在していません");
  return hasInfo && hasDictionary;
}

std::optional<VoiceAsset> VoiceFolder::toAsset(const std::string& folder, LogSink& log,
                                               const InfoKeySource& keySource) {
  if (!checkConfig(folder, log)) {
    log.error("Illegal configuration.\n    " + folder);
    return std::nullopt;
  }
  const std::string key = keyOf(folder);
  const std::string dictionary = dictionaryPath(folder);
  const std::string illust = illustPath(folder);
  const std::string info = infoPath(folder);
  log.debug("Loading " + key + "\n    path: " + dictionary + "\n    illust: " + illust + "\n    info: " + info);

  VoiceDicInfo record;
  try {
    record = InfoBin::read(info, keySource);
  } catch (const std::exception& e) {
    log.error("Failed to load " + key + " info.");
    log.debug(e.what());
    return std::nullopt;
  }
  if (record.language() != Language::japanese) {
    log.error(key + " is not Japanese dic.");
    return std::nullopt;
  }
  bool hashMatches = false;
  try {
    hashMatches = InfoBin::compareHash(record, dictionary);
  } catch (const std::exception& e) {
    // An unreadable dictionary file is skipped like a replaced one.
    log.debug(e.what());
  }
  if (!hashMatches) {
    log.error(key + " is illegal dic.");
    return std::nullopt;
  }
  return VoiceAsset(key, dictionary, TtsEngineEnum::morvek, VoiceAsset::defaultF0,
                    std::make_shared<const IllustModel>(illust, &log), record);
}

std::vector<std::optional<VoiceAsset>> VoiceFolder::toAssets(const std::vector<std::string>& folders, LogSink& log,
                                                             const InfoKeySource& keySource) {
  std::vector<std::optional<VoiceAsset>> assets(folders.size());
  std::vector<HeldLog> logs(folders.size());
  std::vector<std::exception_ptr> errors(folders.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < folders.size(); i = next++) {
      try {
        assets[i] = toAsset(folders[i], logs[i], keySource);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  const std::size_t threads = std::min<std::size_t>(folders.size(), std::max(1U, std::thread::hardware_concurrency()));
  {
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
  }
  // As a reading one folder after another would: the logs up to the first failure, then the failure.
  for (std::size_t i = 0; i < folders.size(); ++i) {
    logs[i].replayTo(log);
    if (errors[i]) std::rethrow_exception(errors[i]);
  }
  return assets;
}

}  // namespace tavrin
