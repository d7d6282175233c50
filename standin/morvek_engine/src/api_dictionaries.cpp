// C interface: user dictionary converters and the protection step for stored imkana.
#include "morvek_engine.h"

#include "c_guard.h"
#include "imkana_protector.h"
#include "symbol_dictionary_converter.h"
#include "text_out.h"
#include "user_dic/compiled_word_dic_path.h"
#include "user_word_dictionary.h"

using standin::CGuard;
using standin::ResultCode;
using standin::toInt;

extern "C" {

// Neither path may be null or empty. binPath is not handed to compile as it stands:
// CompiledWordDicPath::forSource works out the target from both paths.
VAXO_API int32_t vaxo_UserWordDicParser_toBinDic(const char* binPath, const char* textPath) {
    return CGuard::code([&] {
        if (!binPath || !*binPath || !textPath || !*textPath) return ResultCode::invalidArgument;
        return standin::UserWordDictionary::compile(textPath, standin::CompiledWordDicPath::forSource(binPath, textPath));
    });
}

VAXO_API int32_t vaxo_UserDicConverter_SymbolDicToEKeywordRepDic(const char* srcPath, const char* dstPath) {
    return CGuard::code([&] {
        if (!srcPath || !*srcPath || !dstPath || !*dstPath) return ResultCode::invalidArgument;
        return standin::SymbolDictionaryConverter::convert(srcPath, dstPath);
    });
}

// The null check stands before the guard because the conversion to std::string needs a real
// pointer. The format code means plain did not parse as JSON; otherwise the result is whatever
// TextOut::copy reports for the buffer.
VAXO_API int32_t vaxo_ImKanaProtector_encode(char* out, size_t outSize, const char* plain) {
    if (!plain) return toInt(ResultCode::invalidArgument);
    return CGuard::value<int32_t>(toInt(ResultCode::internalError), [&] {
        const auto cipher = standin::ImKanaProtector::encode(plain);
        return cipher ? standin::TextOut::copy(*cipher, out, outSize) : toInt(ResultCode::format);
    });
}

// JSON that is not in the stored form comes back unchanged, so callers need not test with
// isProtected first. Broken JSON, bad base64 and a body that does not decode to JSON all give the
// format code.
VAXO_API int32_t vaxo_ImKanaProtector_decode(char* out, size_t outSize, const char* cipher) {
    if (!cipher) return toInt(ResultCode::invalidArgument);
    return CGuard::value<int32_t>(toInt(ResultCode::internalError), [&] {
        const auto plain = standin::ImKanaProtector::decode(cipher);
        return plain ? standin::TextOut::copy(*plain, out, outSize) : toInt(ResultCode::format);
    });
}

// Text that is not JSON counts as unprotected and gives 0, not a format error.
VAXO_API int32_t vaxo_ImKanaProtector_isProtected(const char* text) {
    if (!text) return toInt(ResultCode::invalidArgument);
    return CGuard::value<int32_t>(toInt(ResultCode::internalError),
                                  [&] { return standin::ImKanaProtector::isProtected(text) ? 1 : 0; });
}

// Points at a constant that lives as long as the library; the caller must not free it.
VAXO_API const char* vaxo_ImKanaProtector_getScheme(void) { return standin::ImKanaProtector::scheme(); }

} // extern "C"
