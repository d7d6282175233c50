// Speaking: not served by this build yet; the synthesis replaces this file.
#include "morvek_engine.h"

#include "c_guard.h"
#include "library_state.h"
#include "talker.h"

using standin::ResultCode;

extern "C" {

VAXO_API int32_t vaxo_Talker_compileToImphoneme(vaxo_Talker* talker, vaxo_TtsImPhoneme* imphoneme,
                                                const vaxo_TtsImKana* imkana) {
    if (!standin::LibraryState::isInitialized()) return standin::toInt(ResultCode::noInitialized);
    if (!talker || !imphoneme || !imkana) return standin::toInt(ResultCode::invalidArgument);
    return standin::toInt(ResultCode::unsupported);
}

VAXO_API int32_t vaxo_Talker_talkByImKanaOffset(vaxo_Talker* talker, vaxo_TtsImPhoneme* imphoneme,
                                                const vaxo_TtsImKana* imkana, size_t sentenceOffset,
                                                size_t timelineOffset) {
    if (!standin::LibraryState::isInitialized()) return standin::toInt(ResultCode::noInitialized);
    if (!talker || !imphoneme || !imkana) return standin::toInt(ResultCode::invalidArgument);
    return standin::toInt(ResultCode::unsupported);
}

} // extern "C"
