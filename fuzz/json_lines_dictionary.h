#pragma once

#include <cstddef>
#include <cstdint>

#include "user_dictionary/user_dictionary_engine.h"

namespace tavrin::fuzz {

// Answers at once, without an engine: the stored form of the intermediate language is the plain
// text itself.
class PlainDictionaryEngine : public UserDictionaryEngine {
 public:
  QCoro::Task<UserDicEngineAnswer> loadUserDic(std::string, std::filesystem::path, UserDictionaryTypeEnum,
                                               std::optional<std::filesystem::path>) override {
    co_return UserDicEngineAnswer::ok;
  }
  QCoro::Task<UserDicEngineAnswer> unloadUserDic(std::string, UserDictionaryTypeEnum) override {
    co_return UserDicEngineAnswer::ok;
  }
  QCoro::Task<ImStrReply> encodeImStr(std::string plain) override { co_return ImStrReply{std::move(plain), {}}; }
  QCoro::Task<ImStrReply> decodeImStr(std::string stored) override { co_return ImStrReply{std::move(stored), {}}; }
};

enum class JsonLinesKind { phrase, symbolPause };

// Reads the input as a phrase or symbol-pause dictionary file, over the plain engine.
void readJsonLinesDictionary(const std::uint8_t* data, std::size_t size, JsonLinesKind kind);

}  // namespace tavrin::fuzz
