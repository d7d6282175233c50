// Splits a text into sentences at 。！？ (full or half width) and line breaks, with UTF-8 byte
// offsets into the text. Closing brackets and quotes right after a sentence end stay with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

struct SentenceSpan {
    int64_t offset = 0; // bytes
    int64_t size = 0;   // bytes
    bool operator==(const SentenceSpan&) const = default;
};

struct SentenceSplitter {
    // Spans cover every non-blank sentence; blank stretches between sentences are left out.
    static std::vector<SentenceSpan> split(const std::string& text);
};

} // namespace standin
