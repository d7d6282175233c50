// C interface: speaking. The talker's selected voice speaks an intermediate-language document
// through the talker's event sink; the phoneme form of a document is compiled without speaking.
#include "morvek_engine.h"

#include "c_guard.h"
#include "im_kana.h"
#include "library_state.h"
#include "talker.h"

#include "synth/imkana_reader.h"
#include "synth/imphoneme_writer.h"
#include "synth/sink_event_writer.h"
#include "synth/synthesizer.h"
#include "synth/voice_file.h"
#include "synth/voice_merge.h"

#include <nlohmann/json.hpp>
#include <optional>

using standin::ResultCode;

namespace {

// The outermost voice is depth 0, so depth 8 is still accepted and depth 9 yields no voice.
constexpr int kMaxMergeDepth = 8;  // merged voices of merged voices; deeper is a cycle

// The synthesis parameters of a loaded voice dictionary: its voice file, or for a merged voice
// the two voices combined.
std::optional<standin::VoiceParameters> voiceOf(const standin::VoiceDictionary& dic, int depth = 0) {
    // Tested before the parts are visited, so the recursion ends however the merges are nested. A
    // failure at any level makes the whole voice unavailable.
    if (depth > kMaxMergeDepth) return std::nullopt;
    if (const auto& merge = dic.merge()) {
        if (!merge->base || !merge->additional) return std::nullopt;
        auto base = voiceOf(*merge->base, depth + 1);
        auto additional = voiceOf(*merge->additional, depth + 1);
        if (!base || !additional) return std::nullopt;
        // Whatever is not level 2 counts as level 1; generateMergedVoiceDic admits only these two
        // values.
        const auto level = merge->level == VAXO_MERGE_LEVEL2 ? standin::MergeLevel::level2 : standin::MergeLevel::level1;
        return standin::VoiceMerge::merge(*base, *additional, level);
    }
    return standin::VoiceFile::parse(dic.document().dump()).voice;
}

// Translates the talker's configuration into synthesizer settings. Marker kinds become separate
// switches, so each kind is reported only when the configuration asks for it.
standin::SynthSettings settingsOf(const standin::TalkerConfigValues& c) {
    std::vector<standin::StyleValue> styles;
    for (const auto& s : c.styles) styles.push_back({s.name, s.weight});
    return standin::SynthSettings{}
        .withVolume(c.volume)
        .withMasterVolume(c.masterVolume)
        .withRate(c.rate)
        .withPitch(c.pitch)
        .withEmph(c.emph)
        .withMiddlePauseMs(c.middlePauseMs)
        .withLongPauseMs(c.longPauseMs)
        .withEosPauseMs(c.eosPauseMs)
        .withStyles(std::move(styles))
        .withLipsyncMarkers(c.reportsMarker(VAXO_MARKER_LIPSYNC))
        .withBookmarkMarkers(c.reportsMarker(VAXO_MARKER_BOOKMARK))
        .withAccentMarkers(c.reportsMarker(VAXO_MARKER_ACCENT))
        .withPhraseMarkers(c.reportsMarker(VAXO_MARKER_PHRASE));
}

// Meant for use after a writer call or speak has failed. A stop reason of none then means a
// failure without a recorded cause, which becomes internalError.
ResultCode stopCode(standin::SinkStop stop) {
    switch (stop) {
    case standin::SinkStop::cancelled: return ResultCode::userCanceled;
    case standin::SinkStop::handlerError: return ResultCode::userCallback;
    case standin::SinkStop::badBuffer: return ResultCode::nomem;
    case standin::SinkStop::none: break;
    }
    return ResultCode::internalError;
}

// Call this only for a real error: none would come out as format.
ResultCode readError(standin::ImKanaReadError e) {
    return e == standin::ImKanaReadError::invalidOffset ? ResultCode::invalidArgument : ResultCode::format;
}

// Checks the sink, then the voice, then the document, and starts writing events only when all
// three are usable. A caller thus gets the setup errors as a return code before the first event.
ResultCode talk(standin::Talker& talker, vaxo_TtsImPhoneme& imphoneme, const vaxo_TtsImKana& imkana,
                size_t sentenceOffset, size_t timelineOffset) {
    const auto& sink = talker.sink();
    if (!sink || sink->function == nullptr) return ResultCode::invalidArgument;
    // Holding a share keeps the dictionary alive for this call, even if the talker lets go of it
    // meanwhile.
    const auto voiceDic = talker.selectedVoiceShared();
    if (!voiceDic) return ResultCode::noLoaded;
    const auto voice = voiceOf(*voiceDic);
    if (!voice) return ResultCode::format;
    const auto read = standin::ImKanaReader::read(imkana.json, sentenceOffset, timelineOffset);
    if (read.error != standin::ImKanaReadError::none) return readError(read.error);
    // Filled before speaking starts, so the phoneme form is available to the caller even when
    // speech is then cancelled or fails.
    imphoneme.json = standin::ImPhonemeWriter::toJson(read.utterance);

    // The path set may change between talks; look keys up while speaking.
    const standin::PathSetData* pathSet = talker.pathSet();
    // With no path set on the talker, every key is simply not found.
    auto lookup = [pathSet](const std::string& key) -> std::optional<std::string> {
        return pathSet ? pathSet->find(key) : std::nullopt;
    };
    standin::SinkEventWriter writer(sink->function, sink->userData);
    // begin, speak and finish must run in this order. Each can be stopped by the sink, and the
    // writer then holds the reason that stopCode translates.
    if (!writer.begin()) return stopCode(writer.stop());
    standin::Synthesizer synthesizer(*voice, settingsOf(talker.config()), lookup);
    switch (synthesizer.speak(read.utterance, writer, static_cast<int>(sentenceOffset))) {
    case standin::SpeakResult::ok: break;
    case standin::SpeakResult::stopped: return stopCode(writer.stop());
    case standin::SpeakResult::engineUnavailable: return ResultCode::internalError;
    }
    // Reached only after complete speech; a stopped run returns above without calling finish.
    if (!writer.finish()) return stopCode(writer.stop());
    return ResultCode::ok;
}

} // namespace

extern "C" {

// Reads the document from its start and needs neither a selected voice nor a sink; the talker is
// only checked for null.
VAXO_API int32_t vaxo_Talker_compileToImphoneme(vaxo_Talker* talker, vaxo_TtsImPhoneme* imphoneme,
                                                const vaxo_TtsImKana* imkana) {
    return standin::CGuard::code([&] {
        // Tested before the arguments, so an uninitialised library is reported as such even when
        // pointers are null.
        if (!standin::LibraryState::isInitialized()) return ResultCode::noInitialized;
        if (!talker || !imphoneme || !imkana) return ResultCode::invalidArgument;
        const auto read = standin::ImKanaReader::read(imkana->json);
        if (read.error != standin::ImKanaReadError::none) return readError(read.error);
        imphoneme->json = standin::ImPhonemeWriter::toJson(read.utterance);
        return ResultCode::ok;
    });
}

// Unlike the compile function, this one passes the offsets to the reader; an offset the reader
// rejects comes back as invalidArgument.
VAXO_API int32_t vaxo_Talker_talkByImKanaOffset(vaxo_Talker* talker, vaxo_TtsImPhoneme* imphoneme,
                                                const vaxo_TtsImKana* imkana, size_t sentenceOffset,
                                                size_t timelineOffset) {
    return standin::CGuard::code([&] {
        if (!standin::LibraryState::isInitialized()) return ResultCode::noInitialized;
        if (!talker || !imphoneme || !imkana) return ResultCode::invalidArgument;
        return talk(talker->talker, *imphoneme, *imkana, sentenceOffset, timelineOffset);
    });
}

} // extern "C"
