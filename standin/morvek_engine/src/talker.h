// The engine's talker: loaded dictionaries by key, the selected language and voice dictionary,
// the default speaking configuration, the path set and the event sink.
// Used from one thread at a time (the caller's engine thread).
#pragma once

#include "callback_sink.h"
#include "keyword_dictionary.h"
#include "lang_dictionary.h"
#include "path_set.h"
#include "result_code.h"
#include "talker_config.h"
#include "user_word_dictionary.h"
#include "voice_dictionary.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class Talker {
public:
    ResultCode loadLangDic(const std::string& key, const std::string& path);
    ResultCode unloadLangDic(const std::string& key);
    ResultCode selectLangDic(const std::string& key);
    const LangDictionary* langDic(const std::string& key) const;

    ResultCode loadVoiceDic(const std::string& key, const std::string& path);
    ResultCode unloadVoiceDic(const std::string& key);
    ResultCode selectVoiceDic(const std::string& key);
    ResultCode unloadAllVoiceDic();
    ResultCode generateMergedVoiceDic(const std::string& mergedKey, const std::string& baseKey,
                                      const std::string& additionalKey, int32_t level);

    ResultCode loadUserWordDic(const std::string& key, const std::string& path);
    ResultCode unloadUserWordDic(const std::string& key);
    ResultCode loadKeywordDic(const std::string& key, const std::string& path);
    ResultCode unloadKeywordDic(const std::string& key);

    // Removes whatever is loaded under the key, of any kind; `noLoaded` when nothing was.
    ResultCode unloadDic(const std::string& key);

    void setDefaultConfig(const TalkerConfigValues& values) { config_ = values; }
    void setPathSet(std::shared_ptr<const PathSetData> pathSet) { pathSet_ = std::move(pathSet); }
    void setSink(const CallbackSinkRef& sink) { sink_ = sink; }

    // What speech uses: null / empty until selected or set.
    const LangDictionary* selectedLang() const { return selectedLang_.get(); }
    const VoiceDictionary* selectedVoice() const { return selectedVoice_.get(); }
    std::shared_ptr<const VoiceDictionary> selectedVoiceShared() const { return selectedVoice_; }
    const TalkerConfigValues& config() const { return config_; }
    const PathSetData* pathSet() const { return pathSet_.get(); }
    const std::optional<CallbackSinkRef>& sink() const { return sink_; }

    // User dictionaries in force, in load order.
    std::vector<std::shared_ptr<const UserWordDictionary>> userWordDics() const;
    std::vector<std::shared_ptr<const KeywordDictionary>> keywordDics() const;

private:
    std::map<std::string, std::shared_ptr<const LangDictionary>> langDics_;
    std::map<std::string, std::shared_ptr<const VoiceDictionary>> voiceDics_;
    std::vector<std::pair<std::string, std::shared_ptr<const UserWordDictionary>>> wordDics_;
    std::vector<std::pair<std::string, std::shared_ptr<const KeywordDictionary>>> keywordDics_;
    std::shared_ptr<const LangDictionary> selectedLang_;
    std::shared_ptr<const VoiceDictionary> selectedVoice_;
    TalkerConfigValues config_;
    std::shared_ptr<const PathSetData> pathSet_;
    std::optional<CallbackSinkRef> sink_;
};

} // namespace standin

struct vaxo_Talker {
    standin::Talker talker;
};
