// A voice dictionary loaded into a talker: the voice file "<K>.vaxovdic" (a JSON document of the
// voice's synthesis parameters and styles), or a merged voice made of two loaded voices.
#pragma once

#include "result_code.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace standin {

class VoiceDictionary;

// Two voices fused into one; `level` (VAXO_MERGE_LEVEL1/2) says whose prosody leads:
// level1 the base voice's, level2 the additional voice's.
struct MergedVoice {
    std::shared_ptr<const VoiceDictionary> base;
    std::shared_ptr<const VoiceDictionary> additional;
    int32_t level = 0;
};

class VoiceDictionary {
public:
    // Reads and checks the voice file; `format` when it is not a voice document, `noent` when
    // missing or unreadable.
    static ResultCode load(const std::string& key, const std::filesystem::path& path,
                           std::shared_ptr<const VoiceDictionary>& out);
    static std::shared_ptr<const VoiceDictionary> merged(const std::string& key, MergedVoice merge);

    const std::string& key() const { return key_; }
    const std::filesystem::path& path() const { return path_; }       // empty for a merged voice
    const nlohmann::ordered_json& document() const { return document_; } // null for a merged voice
    const std::optional<MergedVoice>& merge() const { return merge_; }

private:
    std::string key_;
    std::filesystem::path path_;
    nlohmann::ordered_json document_;
    std::optional<MergedVoice> merge_;
};

} // namespace standin
