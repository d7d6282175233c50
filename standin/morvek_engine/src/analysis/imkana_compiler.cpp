#include "analysis/imkana_compiler.h"

namespace standin {

nlohmann::ordered_json ImKanaCompiler::compile(const LangDictionary&, const std::string&,
                                               const std::vector<std::shared_ptr<const UserWordDictionary>>&,
                                               const std::vector<std::shared_ptr<const KeywordDictionary>>&) {
    nlohmann::ordered_json document;
    document["header"] = {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", "plain"}};
    document["body"] = {{"sentences", nlohmann::ordered_json::array()}};
    return document;
}

} // namespace standin
