// Text to the intermediate language (the "imkana" JSON text): normalisation, morphological analysis, user
// dictionaries, accent phrases, moras, devoicing, pauses and sentence ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace standin {

class LangDictionary;
class UserWordDictionary;
class KeywordDictionary;

struct ImKanaCompiler {
    static std::string compile(const LangDictionary& lang, const std::string& text,
                                          const std::vector<std::shared_ptr<const UserWordDictionary>>& words,
                                          const std::vector<std::shared_ptr<const KeywordDictionary>>& keywords);
};

} // namespace standin
