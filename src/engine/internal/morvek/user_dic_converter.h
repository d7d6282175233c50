#pragma once

#include <memory>
#include <string_view>

#include "engine/error_code.h"
#include "engine/internal/morvek/morvek_binding.h"

namespace tavrin {

// Turns an old symbol dictionary file into a keyword-replacement dictionary file.
// Thread: the engine worker only.
class UserDicConverter {
 public:
  explicit UserDicConverter(std::shared_ptr<MorvekBinding> binding);

  // ok: the destination file has been written. The engine takes the source first.
  ErrorCode symbolDicToEKeywordRepDic(std::string_view sourcePath, std::string_view destinationPath);

 private:
  std::shared_ptr<MorvekBinding> binding_;
};

}  // namespace tavrin
