#pragma once

#include <memory>
#include <string>

#include "engine/internal/morvek/engine_object.h"

namespace tavrin {

// The phoneme form of an imkana, made for one command or synthesis.
// Thread: the engine worker only.
class ImPhoneme {
 public:
  // An empty imphoneme. Throws MorvekError (objectNotCreated) for a null object.
  explicit ImPhoneme(std::shared_ptr<MorvekBinding> binding);

  // A copy of the engine's JSON text; "" when the engine gives none.
  std::string getJson() const;

  void* getNative() const { return object_.get(); }

 private:
  std::shared_ptr<MorvekBinding> binding_;
  EngineObject object_;
};

}  // namespace tavrin
