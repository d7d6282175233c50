#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "user_dictionary/user_dic_operation_result.h"
#include "user_dictionary/write_user_dic_result.h"

namespace tavrin {

// What a dictionary file object whose whole text is rewritten at once does without knowing its entry
// type: its path and the rewriting itself.
class UserDictionaryFile {
 public:
  explicit UserDictionaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  virtual ~UserDictionaryFile() = default;

  const std::filesystem::path& path() const { return path_; }

  WriteUserDicResult returnWriteResult(UserDicOperationResult status) const { return {status, path_}; }

  // Replaces the file's whole text. Takes no write guard: the writers that share it are the word and
  // JSON-lines ones. A missing file gives failureNotExist and is not created.
  WriteUserDicResult writeContents(const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tavrin
