#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

#include "user_dictionary/dictionary_writer.h"
#include "user_dictionary/read_user_dic_result.h"
#include "user_dictionary/symbol_pause_dictionary.h"
#include "user_dictionary/symbol_pause_entry.h"
#include "user_dictionary/user_dic_operation_result.h"
#include "user_dictionary/user_dictionary_engine.h"
#include "user_dictionary/user_dictionary_path_resolver.h"

namespace tavrin {

// Holds the symbol-pause dictionary file in use: creates it when missing and registers it with the
// engine under its resolved path. Every failure is a status; nothing is thrown. UI thread only; the
// services outlive the manager, and the manager outlives its tasks.
class SymbolPauseDictionaryManager {
 public:
  SymbolPauseDictionaryManager(UserDictionaryEngine& engine, DictionaryWriter& writer,
                               const UserDictionaryPathResolver& resolver)
      : engine_(engine), writer_(writer), resolver_(resolver) {}

  const std::optional<std::filesystem::path>& path() const { return path_; }
  // Set by every load that gets past file preparation, even when the engine refuses the file.
  std::shared_ptr<SymbolPauseDictionary> dictionary() const { return dictionary_; }

  QCoro::Task<UserDicOperationResult> load(std::filesystem::path path);
  QCoro::Task<UserDicOperationResult> reload();
  // Reloads and reads the file; a file the engine refuses shows no entries.
  QCoro::Task<ReadUserDicResult<SymbolPauseEntry>> readContents();
  // Unregisters the dictionary of `path`; the manager forgets its path and dictionary in any case.
  QCoro::Task<UserDicOperationResult> unload(std::filesystem::path path);
  std::string absoluteSymbolPauseDictionaryPath() const { return resolver_.absolutePath(path_); }

 private:
  UserDictionaryEngine& engine_;
  DictionaryWriter& writer_;
  const UserDictionaryPathResolver& resolver_;
  std::optional<std::filesystem::path> path_;
  std::shared_ptr<SymbolPauseDictionary> dictionary_;
};

}  // namespace tavrin
