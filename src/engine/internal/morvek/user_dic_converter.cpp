#include "engine/internal/morvek/user_dic_converter.h"

#include <utility>

#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/string_char_pointer.h"

namespace tavrin {

UserDicConverter::UserDicConverter(std::shared_ptr<MorvekBinding> binding) : binding_(std::move(binding)) {}

ErrorCode UserDicConverter::symbolDicToEKeywordRepDic(std::string_view sourcePath, std::string_view destinationPath) {
  const NativeCharPointer source = StringCharPointer::toNativeCharPointer(sourcePath);
  const NativeCharPointer destination = StringCharPointer::toNativeCharPointer(destinationPath);
  return ErrorCodeFunc::getErrorCode(
      binding_->function<vaxo::UserDicConverter_SymbolDicToEKeywordRepDic>()(source.get(), destination.get()));
}

}  // namespace tavrin
