// A language dictionary loaded into a talker: "<K>.vaxoldic", a small JSON document naming the
// analysis dictionary folder (relative to the dictionary's own folder) and the accent rule set.
#pragma once

#include "analysis/accent_rules.h"
#include "result_code.h"

#include <filesystem>
#include <memory>
#include <string>

namespace standin {

class MorphAnalyzer;

class LangDictionary {
public:
    // `noent` for a missing file or analysis folder, `format` for a document we cannot use,
    // `noNlpDll` when the analysis dictionary does not open.
    static ResultCode load(const std::string& key, const std::filesystem::path& path,
                           std::shared_ptr<const LangDictionary>& out);

    const std::string& key() const { return key_; }
    const std::string& version() const { return version_; }
    AccentRuleSet accentRules() const { return accentRules_; }
    const MorphAnalyzer& analyzer() const { return *analyzer_; }

private:
    std::string key_;
    std::string version_;
    AccentRuleSet accentRules_ = AccentRuleSet::standard;
    std::shared_ptr<const MorphAnalyzer> analyzer_;
};

} // namespace standin
