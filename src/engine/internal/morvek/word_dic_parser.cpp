#include "engine/internal/morvek/word_dic_parser.h"

#include <utility>

#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/string_char_pointer.h"

namespace tavrin {

WordDicParser::WordDicParser(std::shared_ptr<MorvekBinding> binding) : binding_(std::move(binding)) {}

ErrorCode WordDicParser::toBinDic(std::string_view textDicPath, std::string_view binDicPath) {
  const NativeCharPointer source = StringCharPointer::toNativeCharPointer(textDicPath);
  const NativeCharPointer destination = StringCharPointer::toNativeCharPointer(binDicPath);
  return ErrorCodeFunc::getErrorCode(
      binding_->function<vaxo::UserWordDicParser_toBinDic>()(destination.get(), source.get()));
}

}  // namespace tavrin
