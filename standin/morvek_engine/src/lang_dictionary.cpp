/*
 * Loads a language dictionary from its JSON description: the description is validated first, then
 * the analysis folder is resolved and opened. The object is built privately and handed out only
 * once the analyzer is open, so a failed load leaves the caller's pointer as it was and analyzer()
 * has something to dereference.
 */
#include "lang_dictionary.h"
#include "core/json/bounded_json.h"

#include "analysis/morph_analyzer.h"
#include "file_text.h"

#include <nlohmann/json.hpp>

namespace standin {

ResultCode LangDictionary::load(const std::string& key, const std::filesystem::path& path,
                                std::shared_ptr<const LangDictionary>& out) {
    const auto text = FileText::read(path);
    if (!text) return ResultCode::noent;
    const auto document = tavrin::BoundedJson::parseOrDiscarded(*text);
    if (document.is_discarded() || !document.is_object()) return ResultCode::format;
    if (document.value("contentType", std::string()) != "vaxoldic") return ResultCode::format;
    const auto analysis = document.find("analysisDictionary");
    const auto rules = document.find("accentRules");
    const auto version = document.find("version");
    if (analysis == document.end() || !analysis->is_string() || rules == document.end() || !rules->is_string() ||
        version == document.end() || !version->is_string())
        return ResultCode::format;

    auto dictionary = std::make_shared<LangDictionary>();
    dictionary->key_ = key;
    dictionary->version_ = version->get<std::string>();
    const std::string ruleName = rules->get<std::string>();
    // The rule names match exactly and there is no fallback: an unknown name is a format error,
    // not the standard set.
    if (ruleName == "standard") {
        dictionary->accentRules_ = AccentRuleSet::standard;
    } else if (ruleName == "kansai") {
        dictionary->accentRules_ = AccentRuleSet::kansai;
    } else {
        return ResultCode::format;
    }
    // The analysis folder comes from the file: it must stay inside the dictionary's own folder.
    const auto folder = FileText::insideFolder(path.parent_path(), analysis->get<std::string>());
    if (!folder) return ResultCode::format;
    std::error_code ec;
    // The error_code overload reports a failed file system query as false instead of throwing, so
    // that case also ends as noent.
    if (!std::filesystem::is_directory(*folder, ec)) return ResultCode::noent;
    dictionary->analyzer_ = MorphAnalyzer::open(*folder);
    // The folder exists at this point, so a null analyzer means its contents did not open; hence a
    // code of its own.
    if (!dictionary->analyzer_) return ResultCode::noNlpDll;
    out = std::move(dictionary);
    return ResultCode::ok;
}

} // namespace standin
