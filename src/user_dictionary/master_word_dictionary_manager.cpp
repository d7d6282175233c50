#include "user_dictionary/master_word_dictionary_manager.h"

namespace tavrin {

UserDicOperationResult MasterWordDictionaryManager::load(const std::filesystem::path& path) {
  const auto status = readyLoad(path);
  if (status == UserDicOperationResult::successCreated) log_.info(path.string() + " is not exist. Create new file.");
  dictionary_ = std::make_shared<MasterWordDictionary>(path, log_, config_);
  return status;
}

UserDicOperationResult MasterWordDictionaryManager::reload() {
  if (!dictionary_) {
    log_.error(this->path().value_or(std::filesystem::path()).string() + " is not ready to read.");
    return UserDicOperationResult::failureNotExist;
  }
  return load(dictionary_->path());
}

ReadUserDicResult<MasterWordEntry> MasterWordDictionaryManager::readContents() const {
  if (!dictionary_) {
    log_.error(this->path().value_or(std::filesystem::path()).string() + " is not ready to read.");
    return ReadUserDicResult<MasterWordEntry>::failed(UserDicOperationResult::failureNotExist);
  }
  return dictionary_->readContents();
}

}  // namespace tavrin
