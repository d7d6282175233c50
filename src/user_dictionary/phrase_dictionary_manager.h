#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "core/log/log_sink.h"
#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/phrase_dictionary.h"
#include "user_dictionary/phrase_entry.h"
#include "user_dictionary/user_dictionary_kind_manager.h"

namespace tavrin {

// Whether a phrase file is first rewritten in this build's normal form when it is (re)loaded. The text
// blocks' temporary dictionary, which they rewrite themselves, is loaded as it stands.
enum class PhraseRestructure { enabled, disabled };

// Holds the phrase dictionary file in use: creates it when missing, brings it into normal form,
// registers it with the engine under its resolved path and keeps the entries read at the last load.
// The dictionary object is set by every load that gets past file preparation, even when the engine
// refuses the file.
class PhraseDictionaryManager : public UserDictionaryKindManager<PhraseDictionary, PhraseEntry> {
 public:
  PhraseDictionaryManager(UserDictionaryEngine& engine, DictionaryWriter& writer, LogSink& log,
                          const UserDictionaryPathResolver& resolver)
      : UserDictionaryKindManager(engine, resolver,
                                  {UserDictionaryTypeEnum::phrase, UserDicOperationResult::failureUnknown}),
        writer_(writer),
        log_(log) {}

  // The entries read at the last load; empty when it failed. Lets the text blocks tell whether a phrase
  // is already registered.
  const std::vector<PhraseEntry>& phraseEntries() const { return phraseEntries_; }

  QCoro::Task<UserDicOperationResult> load(std::filesystem::path path,
                                           PhraseRestructure restructure = PhraseRestructure::enabled);
  using UserDictionaryKindManager::reload;
  QCoro::Task<UserDicOperationResult> reload(PhraseRestructure restructure);
  std::string absolutePhraseDictionaryPath() const { return absolutePath(); }

 protected:
  QCoro::Task<UserDicOperationResult> loadAgain(std::filesystem::path path) override { return load(std::move(path)); }

 private:
  DictionaryWriter& writer_;
  LogSink& log_;
  std::vector<PhraseEntry> phraseEntries_;
};

}  // namespace tavrin
