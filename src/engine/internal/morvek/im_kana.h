#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/internal/morvek/engine_object.h"

namespace tavrin {

// One text in the engine's intermediate language, made for one command or synthesis.
// Thread: the engine worker only.
class ImKana {
 public:
  // An empty imkana. Throws MorvekError (objectNotCreated) for a null object.
  explicit ImKana(std::shared_ptr<MorvekBinding> binding);
  // An imkana holding the JSON document. Throws MorvekError (objectNotCreated) when the engine
  // refuses it.
  static ImKana fromJson(std::shared_ptr<MorvekBinding> binding, std::string_view json);

  // A copy of the engine's JSON text; "" when the engine gives none.
  std::string getJson() const;

  void* getNative() const { return object_.get(); }

 private:
  ImKana(std::shared_ptr<MorvekBinding> binding, EngineObject object);

  std::shared_ptr<MorvekBinding> binding_;
  EngineObject object_;
};

}  // namespace tavrin
