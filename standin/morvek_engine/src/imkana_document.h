// Checks of an intermediate-language document as the engine accepts it.
#pragma once

#include <optional>
#include <string>

namespace standin {

struct ImKanaDocument {
    // The compact form of a valid imkana document (an object whose "body" holds a "sentences"
    // array and whose header, when present, names the content type "imkana"); nothing otherwise.
    static std::optional<std::string> normalize(const std::string& text);
};

} // namespace standin
