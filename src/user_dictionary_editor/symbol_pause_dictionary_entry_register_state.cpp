#include "user_dictionary_editor/symbol_pause_dictionary_entry_register_state.h"

#include "user_dictionary_editor/dictionary_register_flow.h"
#include "user_dictionary_editor/dictionary_register_texts.h"

namespace tavrin {

namespace {

// Keeps the dictionary object alive while its write runs: the manager may replace it meanwhile.
QCoro::Task<WriteUserDicResult> editElement(std::shared_ptr<SymbolPauseDictionary> dictionary, std::optional<int> index,
                                            SymbolPauseEntry entry) {
  co_return co_await dictionary->editElement(index, std::move(entry));
}

}  // namespace

SymbolPauseDictionaryEntryRegisterState::SymbolPauseDictionaryEntryRegisterState(Services services,
                                                                                 std::vector<SymbolPauseEntry> entries,
                                                                                 std::optional<int> position)
    : services_(services), entries_(std::move(entries)) {
  services_.controller.open(entries_, position);
  services_.controller.setOnChanged([this] { changed(); });
}

SymbolPauseDictionaryEntryRegisterState::~SymbolPauseDictionaryEntryRegisterState() {
  services_.controller.setOnChanged({});
}

void SymbolPauseDictionaryEntryRegisterState::setOnChanged(std::function<void()> onChanged) {
  onChanged_ = std::move(onChanged);
}

void SymbolPauseDictionaryEntryRegisterState::registerEntry() {
  if (registering_ || !services_.controller.takeFields()) return;
  registering_ = true;
  changed();
  tasks_.start(registerFlow());
}

QCoro::Task<> SymbolPauseDictionaryEntryRegisterState::registerFlow() {
  SymbolPauseDictionaryEditRegisterController& controller = services_.controller;
  const DictionaryRegisterTarget target =
      DictionaryRegisterFlow::targetOf(entries_, controller.editingSymbolPauseEntry().headline);
  controller.setIndex(target.index.value_or(-1));
  const SymbolPauseEntry entry = controller.editingSymbolPauseEntry();
  SymbolPauseDictionaryManager& manager = services_.manager;
  // A named value, not a temporary in the awaited call: GCC 12 destroys such temporaries twice.
  DictionaryRegisterFlow::Steps steps{
      .writeFailedMessage = registerText(DictionaryRegisterText::symbolPauseWriteFailed),
      .write = [&manager, entry, index = target.index]() -> std::optional<QCoro::Task<WriteUserDicResult>> {
        auto dictionary = manager.dictionary();
        if (!dictionary) return std::nullopt;
        return editElement(std::move(dictionary), index, entry);
      },
      .reload = [&manager] { return manager.reload(); },
      .selection = target.selection};
  const auto outcome = co_await DictionaryRegisterFlow::run(std::move(steps), services_.page, services_.log, tasks_);
  if (outcome == DictionaryRegisterFlow::Outcome::writeRefused) {
    registering_ = false;
    changed();
  }
}

void SymbolPauseDictionaryEntryRegisterState::changed() {
  if (onChanged_) onChanged_();
}

}  // namespace tavrin
