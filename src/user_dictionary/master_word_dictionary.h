#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/environment.h"
#include "core/log/log_sink.h"
#include "user_dictionary/master_word_entry.h"
#include "user_dictionary/user_dictionary.h"
#include "user_dictionary/write_user_dic_result.h"

namespace tavrin {

// The master-word dictionary: one JSON object {"header":{"version":[…]},"body":{"words":[…]}}, each
// word a word-dictionary entry with its category code. It is never registered with the engine and is
// rewritten whole at every change. The build configuration switches it (off as this editor ships);
// its version is what a write declares and bounds the major version a read accepts. Every operation
// reads the file again; none throws: failures are logged (with the path) and returned as statuses.
class MasterWordDictionary : public UserDictionary<MasterWordEntry> {
 public:
  MasterWordDictionary(std::filesystem::path path, LogSink& log,
                       EnvironmentUserDicConfig config = Environment::masterWdic());

  ReadUserDicResult<MasterWordEntry> readContents() const;
  // Replaces the entry at `entryNumber`, or appends (numbered after the last) when none is given.
  WriteUserDicResult editLine(std::optional<int> entryNumber, const MasterWordEntry& entry) const;
  WriteUserDicResult deleteLine(int entryNumber) const;

 private:
  std::string logMessage(const std::string& message) const;
  WriteUserDicResult writeEntries(const std::vector<MasterWordEntry>& entries) const;

  LogSink& log_;
  EnvironmentUserDicConfig config_;
};

// The file's JSON form. Both throw an AppError naming the fault.
namespace MasterWordDictionaryJsonFunc {
// Every key with its JSON type is required; a "pos" and "wordId" pair outside the types fails.
std::vector<MasterWordEntry> toEntryList(const nlohmann::ordered_json& json);
// `version` must be three "."-separated integers.
nlohmann::ordered_json fromEntryList(const std::vector<MasterWordEntry>& entries, const std::string& version);
}  // namespace MasterWordDictionaryJsonFunc

}  // namespace tavrin
