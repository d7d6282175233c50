#include "engine/operator/user_dictionary_type_enum.h"

namespace tavrin {

std::string UserDictionaryTypeEnumText::of(UserDictionaryTypeEnum type) {
  const char* name = "word";
  switch (type) {
    case UserDictionaryTypeEnum::word:
      name = "word";
      break;
    case UserDictionaryTypeEnum::phrase:
      name = "phrase";
      break;
    case UserDictionaryTypeEnum::symbolPause:
      name = "symbolPause";
      break;
  }
  return std::string("UserDictionaryTypeEnum.") + name;
}

}  // namespace tavrin
