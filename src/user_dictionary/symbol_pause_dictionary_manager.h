#pragma once

#include <filesystem>
#include <string>

#include <qcoro/qcorotask.h>

#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/symbol_pause_dictionary.h"
#include "user_dictionary/symbol_pause_entry.h"
#include "user_dictionary/user_dictionary_kind_manager.h"

namespace tavrin {

// Holds the symbol-pause dictionary file in use: creates it when missing and registers it with the
// engine under its resolved path. The dictionary object is set by every load that gets past file
// preparation, even when the engine refuses the file; such a file then reads as no entries.
class SymbolPauseDictionaryManager : public UserDictionaryKindManager<SymbolPauseDictionary, SymbolPauseEntry> {
 public:
  SymbolPauseDictionaryManager(UserDictionaryEngine& engine, DictionaryWriter& writer,
                               const UserDictionaryPathResolver& resolver)
      : UserDictionaryKindManager(engine, resolver,
                                  {UserDictionaryTypeEnum::symbolPause, UserDicOperationResult::failureNotExist}),
        writer_(writer) {}

  QCoro::Task<UserDicOperationResult> load(std::filesystem::path path);
  std::string absoluteSymbolPauseDictionaryPath() const { return absolutePath(); }

 protected:
  QCoro::Task<UserDicOperationResult> loadAgain(std::filesystem::path path) override { return load(std::move(path)); }

 private:
  DictionaryWriter& writer_;
};

}  // namespace tavrin
