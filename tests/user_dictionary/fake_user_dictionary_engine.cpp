/*
 * Implements the fake engine with plain in-memory state: registrations in a map, a call log, and
 * switches that tests set beforehand to refuse files or fail conversions. Encoding wraps text in a
 * small JSON object and decoding unwraps it, so the two are inverse. A closed gate suspends
 * encoders until openGate() resumes them.
 */
#include "fake_user_dictionary_engine.h"

#include <nlohmann/json.hpp>

namespace tavrin::test {

QCoro::Task<UserDicEngineAnswer> FakeUserDictionaryEngine::loadUserDic(std::string key, std::filesystem::path path,
                                                                       UserDictionaryTypeEnum,
                                                                       std::optional<std::filesystem::path>) {
  calls.push_back("load " + key);
  // A known key wins over a refused file. Neither answer changes the map, so an old path stays
  // until the key is unloaded.
  if (registered.count(key)) co_return UserDicEngineAnswer::alreadyLoaded;
  if (refusedFiles.count(path)) co_return UserDicEngineAnswer::formatError;
  registered[key] = path;
  co_return UserDicEngineAnswer::ok;
}

QCoro::Task<UserDicEngineAnswer> FakeUserDictionaryEngine::unloadUserDic(std::string key, UserDictionaryTypeEnum) {
  calls.push_back("unload " + key);
  co_return registered.erase(key) ? UserDicEngineAnswer::ok : UserDicEngineAnswer::noLoaded;
}

std::string FakeUserDictionaryEngine::storedFormOf(const std::string& plain) {
  return nlohmann::ordered_json{{"fake", plain}}.dump();
}

QCoro::Task<ImStrReply> FakeUserDictionaryEngine::encodeImStr(std::string plain) {
  if (gateClosed_) co_await Gate{this};
  // Counted after the gate, so an encode still waiting there is not included.
  ++encodeCount;
  if (failEncode) co_return ImStrReply{"", "[Morvek Error: TesmoErrorCode.unknownError] encode()"};
  co_return ImStrReply{storedFormOf(plain), ""};
}

QCoro::Task<ImStrReply> FakeUserDictionaryEngine::decodeImStr(std::string stored) {
  if (failDecode) co_return ImStrReply{"", "[Morvek Error: TesmoErrorCode.unknownError] decode()"};
  // Parsing without exceptions yields a discarded value for bad JSON, which is not an object and
  // so falls through to the unchanged text.
  const auto object = nlohmann::ordered_json::parse(stored, nullptr, false);
  if (object.is_object() && object.contains("fake") && object["fake"].is_string()) {
    co_return ImStrReply{object["fake"].get<std::string>(), ""};
  }
  co_return ImStrReply{stored, ""};
}

void FakeUserDictionaryEngine::openGate() {
  gateClosed_ = false;
  // The list is moved out first because a resumed coroutine may reach a closed gate again and
  // append to waiting_ during the loop.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (auto handle : waiting) handle.resume();
}

}  // namespace tavrin::test
