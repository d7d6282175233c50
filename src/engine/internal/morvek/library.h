#pragma once

#include <memory>

#include "engine/error_code.h"
#include "engine/internal/morvek/morvek_binding.h"

namespace tavrin {

// Library-wide start and stop of the engine. Keeps no flag of its own: a second initialisation
// is answered by the engine. Thread: the engine worker only.
class Library {
 public:
  explicit Library(std::shared_ptr<MorvekBinding> binding);

  // Lets the engine fill a zero-filled 32-byte configuration block and initialises the library
  // with it. Throws MorvekError (internalError, "Internal Error") when filling the block fails.
  ErrorCode initialize();
  ErrorCode terminate();

 private:
  std::shared_ptr<MorvekBinding> binding_;
};

}  // namespace tavrin
