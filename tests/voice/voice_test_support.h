#pragma once

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTimer>

#include "engine/operator/system_dictionary_operator.h"
#include "support/recording_log.h"
#include "voice/file_info_key_source.h"

namespace tavrin::test {

// The repository's info-file password setting, as the set-up installs it.
inline FileInfoKeySource repositoryKeySource() { return FileInfoKeySource(TAVRIN_TEST_VOICE_INFO_KEY_FILE); }

class FixedKeySource : public InfoKeySource {
 public:
  explicit FixedKeySource(std::optional<std::string> key) : key_(std::move(key)) {}
  std::optional<std::string> password() const override { return key_; }

 private:
  std::optional<std::string> key_;
};

// The engine operator's dictionary operations over an imagined engine. Each call yields to the event
// loop once before answering, as the real queue does, and records the command it would send with the
// queue it would use.
class FakeDictionaryOperator : public SystemDictionaryOperator {
 public:
  enum class Queue { normal, low };
  struct Command {
    std::string cmd;
    std::string key;
    Queue queue = Queue::normal;
    std::vector<std::string> keyList;
    bool operator==(const Command&) const = default;
  };

  // Commands are built before each co_await: GCC 12 mishandles brace-built temporaries inside a
  // co_await expression.
  QCoro::Task<TesmoErrorCode> loadSystemDic(std::string key, std::string path, SystemDictionaryTypeEnum type) override {
    const bool voice = type == SystemDictionaryTypeEnum::voice;
    Command command{voice ? "loadVoiceDic" : "loadLangDic", key, voice ? Queue::low : Queue::normal, {}};
    co_await enter(std::move(command));
    loadedPaths[key] = path;
    co_return resultFor(key);
  }
  QCoro::Task<TesmoErrorCode> unloadSystemDic(std::string key, SystemDictionaryTypeEnum type) override {
    Command command{
        type == SystemDictionaryTypeEnum::voice ? "unloadVoiceDic" : "unloadLangDic", key, Queue::normal, {}};
    co_await enter(std::move(command));
    co_return resultFor(key);
  }
  QCoro::Task<std::optional<std::string>> getLangDicVersion(std::string key) override {
    Command command{"getLangDicVersion", key, Queue::normal, {}};
    co_await enter(std::move(command));
    const auto it = versions.find(key);
    co_return it == versions.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  QCoro::Task<void> unloadDics(std::vector<std::string> keyList) override {
    Command command{"unloadDics", "", Queue::normal, keyList};
    co_await enter(std::move(command));
  }

  std::vector<Command> commands;
  std::map<std::string, TesmoErrorCode> results;  // by key; ok when absent
  std::map<std::string, std::string> versions;
  std::map<std::string, std::string> loadedPaths;
  int inFlight = 0;
  int maxInFlight = 0;

 private:
  TesmoErrorCode resultFor(const std::string& key) const {
    const auto it = results.find(key);
    return it == results.end() ? TesmoErrorCode::ok : it->second;
  }
  QCoro::Task<void> enter(Command command) {
    commands.push_back(std::move(command));
    ++inFlight;
    maxInFlight = std::max(maxInFlight, inFlight);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    --inFlight;
  }
};

}  // namespace tavrin::test
