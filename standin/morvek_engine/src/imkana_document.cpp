/*
 * Checks the outer shape of an imkana document and returns it as compact JSON, leaving the
 * contents of the sentences unexamined.
 */
#include "imkana_document.h"
#include "core/json/bounded_json.h"

#include <nlohmann/json.hpp>

namespace standin {

std::optional<std::string> ImKanaDocument::normalize(const std::string& text) {
    const auto document = tavrin::BoundedJson::parseOrDiscarded(text);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const auto header = document.find("header");
    // Both the header and its contentType may be absent; only a present one of the wrong kind is
    // refused.
    if (header != document.end()) {
        if (!header->is_object()) return std::nullopt;
        const auto type = header->find("contentType");
        if (type != header->end() && (!type->is_string() || type->get<std::string>() != "imkana")) return std::nullopt;
    }
    const auto body = document.find("body");
    if (body == document.end() || !body->is_object()) return std::nullopt;
    const auto sentences = body->find("sentences");
    if (sentences == body->end() || !sentences->is_array()) return std::nullopt;
    for (const auto& sentence : *sentences) {
        // One entry that is not an object rejects the whole document; an empty array passes.
        if (!sentence.is_object()) return std::nullopt;
    }
    return document.dump();
}

} // namespace standin
