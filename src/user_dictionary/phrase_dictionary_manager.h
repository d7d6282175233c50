#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "core/log/log_sink.h"
#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/phrase_dictionary.h"
#include "user_dictionary/phrase_entry.h"
#include "user_dictionary/read_user_dic_result.h"
#include "user_dictionary/user_dic_operation_result.h"
#include "user_dictionary/user_dictionary_engine.h"
#include "user_dictionary/user_dictionary_path_resolver.h"

namespace tavrin {

// Whether a phrase file is first rewritten in this build's normal form when it is (re)loaded. The text
// blocks' temporary dictionary, which they rewrite themselves, is loaded as it stands.
enum class PhraseRestructure { enabled, disabled };

// Holds the phrase dictionary file in use: creates it when missing, brings it into normal form,
// registers it with the engine under its resolved path and keeps the entries read at the last load.
// Every failure is a status; nothing is thrown. UI thread only; the services outlive the manager, and
// the manager outlives its tasks.
class PhraseDictionaryManager {
 public:
  PhraseDictionaryManager(UserDictionaryEngine& engine, DictionaryWriter& writer, LogSink& log,
                          const UserDictionaryPathResolver& resolver)
      : engine_(engine), writer_(writer), log_(log), resolver_(resolver) {}

  const std::optional<std::filesystem::path>& path() const { return path_; }
  // Set by every load that gets past file preparation, even when the engine refuses the file.
  std::shared_ptr<PhraseDictionary> dictionary() const { return dictionary_; }
  // The entries read at the last load; empty when it failed. Lets the text blocks tell whether a phrase
  // is already registered.
  const std::vector<PhraseEntry>& phraseEntries() const { return phraseEntries_; }

  QCoro::Task<UserDicOperationResult> load(std::filesystem::path path,
                                           PhraseRestructure restructure = PhraseRestructure::enabled);
  QCoro::Task<UserDicOperationResult> reload(PhraseRestructure restructure = PhraseRestructure::enabled);
  // Reloads (restructuring) and reads the file.
  QCoro::Task<ReadUserDicResult<PhraseEntry>> readContents();
  // Unregisters the dictionary of `path`; the manager forgets its path and dictionary in any case.
  QCoro::Task<UserDicOperationResult> unload(std::filesystem::path path);
  std::string absolutePhraseDictionaryPath() const { return resolver_.absolutePath(path_); }

 private:
  UserDictionaryEngine& engine_;
  DictionaryWriter& writer_;
  LogSink& log_;
  const UserDictionaryPathResolver& resolver_;
  std::optional<std::filesystem::path> path_;
  std::shared_ptr<PhraseDictionary> dictionary_;
  std::vector<PhraseEntry> phraseEntries_;
};

}  // namespace tavrin
