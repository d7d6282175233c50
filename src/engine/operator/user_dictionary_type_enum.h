#pragma once

#include <string>

namespace tavrin {

// The kind of a user dictionary that is registered with the engine.
enum class UserDictionaryTypeEnum {
  word,  // the engine also needs the folder of compiled word dictionaries
  phrase,
  symbolPause,
};

struct UserDictionaryTypeEnumText {
  // "UserDictionaryTypeEnum." followed by the value's name.
  static std::string of(UserDictionaryTypeEnum type);
};

}  // namespace tavrin
