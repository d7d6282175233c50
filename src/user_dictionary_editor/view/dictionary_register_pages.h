#pragma once

#include "core/log/log_sink.h"
#include "platform/clock.h"
#include "user_dictionary_editor/user_dictionary_edit_main_controller.h"
#include "user_dictionary_editor/view/dictionary_edit_main.h"

namespace tavrin {

// The register pages of the dictionary dialog's tabs: the word and symbol-pause pages; none (the
// tab's note) for the phrase tab.
namespace DictionaryRegisterPages {

struct Services {
  UserDictionaryEditMainController& controller;
  LogSink& log;
  Clock& clock;
};

// The services outlive every page made.
RegisterPageFactory factory(Services services);

}  // namespace DictionaryRegisterPages

}  // namespace tavrin
