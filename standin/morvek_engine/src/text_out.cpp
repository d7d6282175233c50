/*
 * Copies a text with its NUL or fails without writing; a null buffer asks for the length, to which
 * the caller adds one byte.
 */
#include "text_out.h"

#include "result_code.h"

#include <cstring>

namespace standin {

int32_t TextOut::copy(const std::string& text, char* out, size_t outSize) {
    if (text.size() > static_cast<size_t>(INT32_MAX - 1)) return toInt(ResultCode::resourceFull);
    if (out) {
        if (outSize < text.size() + 1) return toInt(ResultCode::resourceFull);
        std::memcpy(out, text.c_str(), text.size() + 1);
    }
    return static_cast<int32_t>(text.size());
}

} // namespace standin
