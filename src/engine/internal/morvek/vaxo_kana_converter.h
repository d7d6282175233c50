#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/internal/morvek/engine_object.h"

namespace tavrin {

// Turns text in the engine maker's kana notation into imkana JSON. The engine object is made and
// released with the converter, but the conversion itself does not take it.
// Thread: the engine worker only.
class VaxoKanaConverter {
 public:
  // Throws MorvekError (objectNotCreated) for a null object.
  explicit VaxoKanaConverter(std::shared_ptr<MorvekBinding> binding);

  // The imkana JSON, or "" when the engine reports no output (a length of 0 or less); never
  // raises for a conversion failure.
  std::string toImKana(std::string_view kana);

 private:
  std::shared_ptr<MorvekBinding> binding_;
  EngineObject object_;
};

}  // namespace tavrin
