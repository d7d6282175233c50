/*
 * Makes both kinds of voice: load() keeps the parsed document of a voice file, merged() keeps two
 * other voices and a level, with no document of its own. Either way the caller gets a shared
 * object it can only read.
 */
#include "voice_dictionary.h"

#include <nlohmann/json.hpp>
#include "core/json/bounded_json.h"

#include "file_text.h"

#if MORVEK_HAS_SYNTH
#include "synth/voice_file.h"
#endif

namespace standin {

ResultCode VoiceDictionary::load(const std::string& key, const std::filesystem::path& path,
                                 std::shared_ptr<const VoiceDictionary>& out) {
    const auto text = FileText::read(path);
    if (!text) return ResultCode::noent;
    auto document = tavrin::BoundedJson::parseOrDiscarded(*text);
    if (document.is_discarded() || !document.is_object()) return ResultCode::format;
#if MORVEK_HAS_SYNTH
    // A voice the synthesis could not speak with is refused at load, not at the first talk.
    if (!VoiceFile::parse(*text).voice) return ResultCode::format;
#endif
    auto voice = std::make_shared<VoiceDictionary>();
    voice->key_ = key;
    voice->path_ = path;
    voice->document_ = std::move(document);
    // Set last, so a failed load leaves the caller's pointer unchanged.
    out = std::move(voice);
    return ResultCode::ok;
}

std::shared_ptr<const VoiceDictionary> VoiceDictionary::merged(const std::string& key, MergedVoice merge) {
    auto voice = std::make_shared<VoiceDictionary>();
    voice->key_ = key;
    // The shared pointers in the merge keep both source voices alive for as long as the merged one
    // exists.
    voice->merge_ = std::move(merge);
    return voice;
}

} // namespace standin
