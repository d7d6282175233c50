#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "user_dictionary/internal/dictionary_file.h"
#include "user_dictionary/read_user_dic_result.h"
#include "user_dictionary/write_user_dic_result.h"

namespace tavrin {

// The base of a dictionary file object whose whole text is rewritten at once (the master-word
// dictionary builds on it). T is the entry type.
template <typename T>
class UserDictionary {
 public:
  explicit UserDictionary(std::filesystem::path path) : path_(std::move(path)) {}
  virtual ~UserDictionary() = default;

  const std::filesystem::path& path() const { return path_; }

  ReadUserDicResult<T> returnReadResult(UserDicOperationResult status, std::vector<T> entryList = {}) const {
    return ReadUserDicResult<T>{status, 1, std::move(entryList)};
  }

  WriteUserDicResult returnWriteResult(UserDicOperationResult status) const { return {status, path_}; }

  // Replaces the file's whole text. Takes no write guard: the writers that share it are the word and
  // JSON-lines ones. A missing file gives failureNotExist and is not created.
  WriteUserDicResult writeContents(const std::string& text) const {
    return returnWriteResult(DictionaryFile::replaceWhole(path_, text));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tavrin
