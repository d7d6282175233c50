#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/read_user_dic_result.h"
#include "user_dictionary/user_dic_operation_result.h"
#include "user_dictionary/user_dictionary_engine.h"
#include "user_dictionary/user_dictionary_path_resolver.h"
#include "user_dictionary/word_dictionary.h"
#include "user_dictionary/word_entry.h"

namespace tavrin {

// Holds the word dictionary file in use: creates it when missing, compiles and registers it with the
// engine (under its resolved path), and reloads it after edits, which is how an edit reaches the
// engine. Every failure is a status; nothing is thrown. Overlapping operations are not guarded: the
// fields end as the last one to finish leaves them. UI thread only; the services outlive the manager,
// and the manager outlives its tasks.
class WordDictionaryManager {
 public:
  // `compiledDictionaryDir`: the folder where the engine keeps the compiled word dictionaries.
  WordDictionaryManager(UserDictionaryEngine& engine, DictionaryWriter& writer,
                        const UserDictionaryPathResolver& resolver, std::filesystem::path compiledDictionaryDir)
      : engine_(engine),
        writer_(writer),
        resolver_(resolver),
        compiledDictionaryDir_(std::move(compiledDictionaryDir)) {}

  // The path in use as the caller gave it (a relative path stays relative).
  const std::optional<std::filesystem::path>& path() const { return path_; }
  // Made with the resolved path when the engine accepted the file; kept when a later load fails.
  std::shared_ptr<WordDictionary> dictionary() const { return dictionary_; }

  // successCreated when the file had to be created; failureBadFormat when the engine rejects its form.
  QCoro::Task<UserDicOperationResult> load(std::filesystem::path path);
  QCoro::Task<UserDicOperationResult> reload();
  // Registers the file again, then reads it.
  QCoro::Task<ReadUserDicResult<WordEntry>> readContents();
  // Unregisters the dictionary of `path`; the manager forgets its path and dictionary in any case.
  QCoro::Task<UserDicOperationResult> unload(std::filesystem::path path);
  // "" when no path is set. Throws when a relative path cannot be resolved.
  std::string absoluteWordDictionaryPath() const { return resolver_.absolutePath(path_); }

 private:
  UserDictionaryEngine& engine_;
  DictionaryWriter& writer_;
  const UserDictionaryPathResolver& resolver_;
  std::filesystem::path compiledDictionaryDir_;
  std::optional<std::filesystem::path> path_;
  std::shared_ptr<WordDictionary> dictionary_;
};

}  // namespace tavrin
