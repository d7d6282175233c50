#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include "audio/external_audio_engine.h"

namespace tavrin::test {

// An engine that keeps its path set and its phrase dictionaries in maps and answers as the real one
// does (alreadyLoaded for a key registered twice, noLoaded for one that is not there). Its stored
// form of an intermediate language is {"fake": <the plain text>}.
class FakeExternalAudioEngine : public ExternalAudioEngine {
 public:
  QCoro::Task<TesmoErrorCode> loadUserDic(std::string key, std::filesystem::path path,
                                          UserDictionaryTypeEnum) override {
    record("loadUserDic " + path.filename().string());
    co_return dictionaries.emplace(key, path).second ? loadAnswer : TesmoErrorCode::alreadyLoaded;
  }
  QCoro::Task<TesmoErrorCode> unloadUserDic(std::string key, UserDictionaryTypeEnum) override {
    record("unloadUserDic " + std::filesystem::path(key).filename().string());
    co_return dictionaries.erase(key) ? TesmoErrorCode::ok : TesmoErrorCode::noLoaded;
  }
  QCoro::Task<TesmoErrorCode> pathSetAdd(std::string key, std::filesystem::path path) override {
    record("pathSetAdd " + key);
    co_return pathSet.emplace(key, path).second ? TesmoErrorCode::ok : TesmoErrorCode::alreadyLoaded;
  }
  QCoro::Task<TesmoErrorCode> pathSetRemove(std::string key) override {
    record("pathSetRemove " + key);
    co_return pathSet.erase(key) ? TesmoErrorCode::ok : TesmoErrorCode::noLoaded;
  }
  QCoro::Task<ImStrReply> encodeImStr(std::string plain) override {
    if (failEncode) co_return ImStrReply{"", "encode failed"};
    co_return ImStrReply{storedFormOf(plain), ""};
  }

  static std::string storedFormOf(const std::string& plain) { return nlohmann::ordered_json{{"fake", plain}}.dump(); }

  bool failEncode = false;
  TesmoErrorCode loadAnswer = TesmoErrorCode::ok;
  std::map<std::string, std::filesystem::path> pathSet;
  std::map<std::string, std::filesystem::path> dictionaries;  // key to file
  std::vector<std::string> calls;
  // Sees every call as it is recorded in `calls`.
  std::function<void(const std::string&)> onCall;

 private:
  void record(const std::string& call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

}  // namespace tavrin::test
