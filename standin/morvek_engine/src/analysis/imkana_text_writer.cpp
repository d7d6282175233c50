#include "analysis/imkana_text_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace standin {

ImKanaTextWriter::ImKanaTextWriter() {
    out_.reserve(4096);
    out_.append(R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"plain"},"body":{"sentences":[)");
}

void ImKanaTextWriter::beginSentence() {
    if (!firstSentence_) out_.push_back(',');
    firstSentence_ = false;
    out_.push_back('{');
}

void ImKanaTextWriter::endSentence() { out_.push_back('}'); }

std::string ImKanaTextWriter::finish() {
    out_.append("]}}");
    return std::move(out_);
}

void ImKanaTextWriter::string(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto plain = [](unsigned char c) { return c >= 0x20 && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), plain)) {
        // Almost every string (a mora, a devoicing mark) needs no escape: one append of the whole.
        const size_t at = out_.size();
        out_.resize(at + text.size() + 2);
        char* to = out_.data() + at;
        *to = '"';
        if (!text.empty()) std::memcpy(to + 1, text.data(), text.size());
        to[text.size() + 1] = '"';
        return;
    }
    out_.push_back('"');
    size_t plainFrom = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out_.append(text.substr(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        switch (c) {
            case '"':
                out_.append("\\\"");
                break;
            case '\\':
                out_.append("\\\\");
                break;
            case '\b':
                out_.append("\\b");
                break;
            case '\f':
                out_.append("\\f");
                break;
            case '\n':
                out_.append("\\n");
                break;
            case '\r':
                out_.append("\\r");
                break;
            case '\t':
                out_.append("\\t");
                break;
            default:
                out_.append("\\u00");
                out_.push_back(kHex[c >> 4]);
                out_.push_back(kHex[c & 0xF]);
        }
    }
    out_.append(text.substr(plainFrom));
    out_.push_back('"');
}

void ImKanaTextWriter::integer(int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
}

} // namespace standin
