#pragma once

#include <filesystem>
#include <memory>

#include "core/environment.h"
#include "core/log/log_sink.h"
#include "user_dictionary/master_word_dictionary.h"
#include "user_dictionary/user_dictionary_manager.h"

namespace tavrin {

// Holds the master-word dictionary file in use: creates it empty when missing and keeps its file
// object. The file is never registered with the engine, and its path is used as given. UI thread
// only; the log outlives the manager.
class MasterWordDictionaryManager : public UserDictionaryManager {
 public:
  explicit MasterWordDictionaryManager(LogSink& log, EnvironmentUserDicConfig config = Environment::masterWdic())
      : log_(log), config_(std::move(config)) {}

  std::shared_ptr<MasterWordDictionary> dictionary() const { return dictionary_; }

  // The status of readyLoad; the file object is made whatever it says.
  UserDicOperationResult load(const std::filesystem::path& path);
  // Loads the path of the file object again; failureNotExist without one.
  UserDicOperationResult reload();
  ReadUserDicResult<MasterWordEntry> readContents() const;

 private:
  LogSink& log_;
  EnvironmentUserDicConfig config_;
  std::shared_ptr<MasterWordDictionary> dictionary_;
};

}  // namespace tavrin
