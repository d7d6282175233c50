#pragma once

#include <memory>
#include <string_view>

#include "engine/error_code.h"
#include "engine/internal/morvek/morvek_binding.h"

namespace tavrin {

// Compiles a user word dictionary text file into the engine's compiled form.
// Thread: the engine worker only.
class WordDicParser {
 public:
  explicit WordDicParser(std::shared_ptr<MorvekBinding> binding);

  // ok: the compiled file has been written. The engine takes the destination first.
  ErrorCode toBinDic(std::string_view textDicPath, std::string_view binDicPath);

 private:
  std::shared_ptr<MorvekBinding> binding_;
};

}  // namespace tavrin
