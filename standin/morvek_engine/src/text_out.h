// Copies a text into a caller's buffer the way the length-returning functions promise: the result
// is the length without the NUL; the text is written only when `out` is given and large enough.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace standin {

struct TextOut {
    static int32_t copy(const std::string& text, char* out, size_t outSize);
};

} // namespace standin
