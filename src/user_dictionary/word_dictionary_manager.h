#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/user_dictionary_kind_manager.h"
#include "user_dictionary/word_dictionary.h"
#include "user_dictionary/word_entry.h"

namespace tavrin {

// Holds the word dictionary file in use: creates it when missing, compiles and registers it with the
// engine (under its resolved path), and reloads it after edits, which is how an edit reaches the
// engine. The dictionary object is made only when the engine accepts the file; a read first loads a
// path whose dictionary is not held yet.
class WordDictionaryManager : public UserDictionaryKindManager<WordDictionary, WordEntry> {
 public:
  // `compiledDictionaryDir`: the folder where the engine keeps the compiled word dictionaries.
  WordDictionaryManager(UserDictionaryEngine& engine, DictionaryWriter& writer,
                        const UserDictionaryPathResolver& resolver, std::filesystem::path compiledDictionaryDir)
      : UserDictionaryKindManager(engine, resolver,
                                  {UserDictionaryTypeEnum::word, UserDicOperationResult::failureUnknown}),
        writer_(writer),
        compiledDictionaryDir_(std::move(compiledDictionaryDir)) {}

  // successCreated when the file had to be created; failureBadFormat when the engine rejects its form
  // (the dictionary held before stays).
  QCoro::Task<UserDicOperationResult> load(std::filesystem::path path);
  std::string absoluteWordDictionaryPath() const { return absolutePath(); }

 protected:
  QCoro::Task<UserDicOperationResult> loadAgain(std::filesystem::path path) override { return load(std::move(path)); }
  QCoro::Task<std::optional<UserDicOperationResult>> holdForRead() override;

 private:
  DictionaryWriter& writer_;
  std::filesystem::path compiledDictionaryDir_;
};

}  // namespace tavrin
