#include "user_dictionary/user_dictionaries_manager.h"

namespace tavrin {

UserDictionariesManager::UserDictionariesManager(UserDictionaryEngine& engine, DictionaryWriter& writer, LogSink& log,
                                                 const ProjectFilePathSource& project,
                                                 std::filesystem::path compiledWordDictionaryDir,
                                                 std::filesystem::path tuningAssetsDir)
    : resolver_(project),
      word_(engine, writer, resolver_, std::move(compiledWordDictionaryDir)),
      phrase_(engine, writer, log, resolver_),
      textBlockPhrase_(engine, writer, log, resolver_),
      symbolPause_(engine, writer, resolver_),
      tuningAssets_(log, std::move(tuningAssetsDir)) {}

}  // namespace tavrin
