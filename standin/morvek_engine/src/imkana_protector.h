// The protection step for stored intermediate language: a stable, reversible transform whose
// output is itself a JSON document, so stores that embed it as JSON keep working. It hides the
// body from casual reading; it is not encryption.
#pragma once

#include <optional>
#include <string>

namespace standin {

struct ImKanaProtector {
    static const char* scheme();
    // Nothing when `plain` is not a JSON document.
    static std::optional<std::string> encode(const std::string& plain);
    // A plain document comes back unchanged; nothing when the text is neither form.
    static std::optional<std::string> decode(const std::string& text);
    static bool isProtected(const std::string& text);
};

} // namespace standin
