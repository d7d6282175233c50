#pragma once

#include <coroutine>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin::test {

// An engine that keeps its registrations in a map and whose stored form of an intermediate language is
// {"fake": "<plain text>"}. Decoding anything else returns it unchanged, so fixtures may store plain
// documents. Encoding can be held at a gate to keep a write suspended, or made to fail.
class FakeUserDictionaryEngine : public UserDictionaryEngine {
 public:
  QCoro::Task<UserDicEngineAnswer> loadUserDic(std::string key, std::filesystem::path path, UserDictionaryTypeEnum type,
                                               std::optional<std::filesystem::path> binPath) override;
  QCoro::Task<UserDicEngineAnswer> unloadUserDic(std::string key, UserDictionaryTypeEnum type) override;
  QCoro::Task<ImStrReply> encodeImStr(std::string plain) override;
  QCoro::Task<ImStrReply> decodeImStr(std::string stored) override;

  // The stored form this engine gives for a plain text.
  static std::string storedFormOf(const std::string& plain);

  void closeGate() { gateClosed_ = true; }
  // Resumes every encode held at the gate, in the order they arrived.
  void openGate();
  size_t waitingAtGate() const { return waiting_.size(); }

  bool failEncode = false;
  bool failDecode = false;
  std::set<std::filesystem::path> refusedFiles;  // answered with formatError
  std::map<std::string, std::filesystem::path> registered;
  std::vector<std::string> calls;  // "load <key>", "unload <key>"
  int encodeCount = 0;

 private:
  struct Gate {
    FakeUserDictionaryEngine* engine;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { engine->waiting_.push_back(handle); }
    void await_resume() const noexcept {}
  };

  bool gateClosed_ = false;
  std::vector<std::coroutine_handle<>> waiting_;
};

}  // namespace tavrin::test
