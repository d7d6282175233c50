/*
 * Manages the dictionaries a talker has loaded, each kind in its own key space, so one key may
 * name a language, a voice and a user dictionary at once. Loading refuses empty arguments and used
 * keys before touching the file, and stores the result only on success, so a failed load changes
 * nothing. Dictionaries are held by shared pointer: selecting one adds a share, and unloading must
 * therefore clear a matching selection too.
 */
#include "talker.h"

#include "morvek_engine.h"

#include <algorithm>

namespace standin {

namespace {

// The user dictionaries live in vectors to keep their load order, which a map would lose, so keys
// are found by linear search.
template <class T>
auto findKey(T& list, const std::string& key) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
}

} // namespace

ResultCode Talker::loadLangDic(const std::string& key, const std::string& path) {
    if (key.empty() || path.empty()) return ResultCode::invalidArgument;
    // A loaded key is never replaced; unload it first to load another file under it.
    if (langDics_.count(key)) return ResultCode::alreadyLoaded;
    std::shared_ptr<const LangDictionary> dictionary;
    const ResultCode code = LangDictionary::load(key, path, dictionary);
    if (code != ResultCode::ok) return code;
    langDics_.emplace(key, std::move(dictionary));
    return ResultCode::ok;
}

ResultCode Talker::unloadLangDic(const std::string& key) {
    const auto it = langDics_.find(key);
    if (it == langDics_.end()) return ResultCode::noLoaded;
    // Compares the pointers, so unloading a dictionary that is not selected leaves the selection
    // alone. Without the reset the selection would keep the unloaded dictionary in use. It must
    // precede the erase, which invalidates the iterator.
    if (selectedLang_ == it->second) selectedLang_.reset();
    langDics_.erase(it);
    return ResultCode::ok;
}

ResultCode Talker::selectLangDic(const std::string& key) {
    const auto it = langDics_.find(key);
    if (it == langDics_.end()) return ResultCode::noLoaded;
    selectedLang_ = it->second;
    return ResultCode::ok;
}

// The returned pointer does not own the dictionary and can dangle once the key is unloaded; null
// means the key is unknown.
const LangDictionary* Talker::langDic(const std::string& key) const {
    const auto it = langDics_.find(key);
    return it == langDics_.end() ? nullptr : it->second.get();
}

ResultCode Talker::loadVoiceDic(const std::string& key, const std::string& path) {
    if (key.empty() || path.empty()) return ResultCode::invalidArgument;
    if (voiceDics_.count(key)) return ResultCode::alreadyLoaded;
    std::shared_ptr<const VoiceDictionary> voice;
    const ResultCode code = VoiceDictionary::load(key, path, voice);
    if (code != ResultCode::ok) return code;
    voiceDics_.emplace(key, std::move(voice));
    return ResultCode::ok;
}

ResultCode Talker::unloadVoiceDic(const std::string& key) {
    const auto it = voiceDics_.find(key);
    if (it == voiceDics_.end()) return ResultCode::noLoaded;
    // Merged voices keep their own shares of their parts, so unloading a base voice does not break
    // a merge made from it.
    if (selectedVoice_ == it->second) selectedVoice_.reset();
    voiceDics_.erase(it);
    return ResultCode::ok;
}

ResultCode Talker::selectVoiceDic(const std::string& key) {
    const auto it = voiceDics_.find(key);
    if (it == voiceDics_.end()) return ResultCode::noLoaded;
    selectedVoice_ = it->second;
    return ResultCode::ok;
}

ResultCode Talker::unloadAllVoiceDic() {
    if (voiceDics_.empty()) return ResultCode::noLoaded;
    voiceDics_.clear();
    // Clearing the map alone would leave the selected voice alive and still speaking.
    selectedVoice_.reset();
    return ResultCode::ok;
}

// Registers a voice made from two loaded ones, under a key of its own. The parts may themselves be
// merged voices. The new voice is not selected; selectVoiceDic has to follow.
ResultCode Talker::generateMergedVoiceDic(const std::string& mergedKey, const std::string& baseKey,
                                          const std::string& additionalKey, int32_t level) {
    if (mergedKey.empty() || baseKey.empty() || additionalKey.empty()) return ResultCode::invalidArgument;
    if (level != VAXO_MERGE_LEVEL1 && level != VAXO_MERGE_LEVEL2) return ResultCode::invalidArgument;
    // This also rejects a merged key equal to the key of a loaded part.
    if (voiceDics_.count(mergedKey)) return ResultCode::alreadyLoaded;
    const auto base = voiceDics_.find(baseKey);
    const auto additional = voiceDics_.find(additionalKey);
    if (base == voiceDics_.end() || additional == voiceDics_.end()) return ResultCode::noLoaded;
    // Stores shares of the parts and the level; the parameters are combined later, when talk asks
    // for the voice.
    voiceDics_.emplace(mergedKey, VoiceDictionary::merged(mergedKey, {base->second, additional->second, level}));
    return ResultCode::ok;
}

ResultCode Talker::loadUserWordDic(const std::string& key, const std::string& path) {
    if (key.empty() || path.empty()) return ResultCode::invalidArgument;
    if (findKey(wordDics_, key) != wordDics_.end()) return ResultCode::alreadyLoaded;
    std::shared_ptr<const UserWordDictionary> dictionary;
    const ResultCode code = UserWordDictionary::load(path, dictionary);
    if (code != ResultCode::ok) return code;
    wordDics_.emplace_back(key, std::move(dictionary));
    return ResultCode::ok;
}

ResultCode Talker::unloadUserWordDic(const std::string& key) {
    const auto it = findKey(wordDics_, key);
    if (it == wordDics_.end()) return ResultCode::noLoaded;
    // Erasing from the vector keeps the order of the remaining dictionaries. A dictionary loaded
    // again later goes to the end.
    wordDics_.erase(it);
    return ResultCode::ok;
}

ResultCode Talker::loadKeywordDic(const std::string& key, const std::string& path) {
    if (key.empty() || path.empty()) return ResultCode::invalidArgument;
    if (findKey(keywordDics_, key) != keywordDics_.end()) return ResultCode::alreadyLoaded;
    std::shared_ptr<const KeywordDictionary> dictionary;
    const ResultCode code = KeywordDictionary::load(path, dictionary);
    if (code != ResultCode::ok) return code;
    keywordDics_.emplace_back(key, std::move(dictionary));
    return ResultCode::ok;
}

ResultCode Talker::unloadKeywordDic(const std::string& key) {
    const auto it = findKey(keywordDics_, key);
    if (it == keywordDics_.end()) return ResultCode::noLoaded;
    keywordDics_.erase(it);
    return ResultCode::ok;
}

ResultCode Talker::unloadDic(const std::string& key) {
    bool any = false;
    // The |= form runs all four unloads. A short-circuiting || would stop at the first success and
    // leave, say, a word dictionary loaded under the same key as a voice.
    any |= unloadLangDic(key) == ResultCode::ok;
    any |= unloadVoiceDic(key) == ResultCode::ok;
    any |= unloadUserWordDic(key) == ResultCode::ok;
    any |= unloadKeywordDic(key) == ResultCode::ok;
    return any ? ResultCode::ok : ResultCode::noLoaded;
}

// Returns shares rather than references, so the caller's list stays usable when a dictionary is
// unloaded afterwards; it does not follow later loads.
std::vector<std::shared_ptr<const UserWordDictionary>> Talker::userWordDics() const {
    std::vector<std::shared_ptr<const UserWordDictionary>> out;
    for (const auto& entry : wordDics_) out.push_back(entry.second);
    return out;
}

// The keys are dropped and the load order is kept, as in userWordDics.
std::vector<std::shared_ptr<const KeywordDictionary>> Talker::keywordDics() const {
    std::vector<std::shared_ptr<const KeywordDictionary>> out;
    for (const auto& entry : keywordDics_) out.push_back(entry.second);
    return out;
}

} // namespace standin
