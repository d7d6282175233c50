// Writes an intermediate-language ("imkana") document straight into its compact JSON text, in the
// key order and the form of the JSON library's compact dump, without building a tree: the text of
// a long document is written once, with no allocation per mora.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace standin {

class ImKanaTextWriter {
public:
    // Starts the document: header, then the body's sentence list. `expectedSize` is a guess of the
    // document's length, so that a long one need not grow step by step.
    explicit ImKanaTextWriter(size_t expectedSize = 0);

    // Starts the next sentence object; the caller writes its fields with the functions below and
    // ends it with endSentence.
    void beginSentence();
    void endSentence();

    // Closes the document and hands out its text; the writer is spent afterwards.
    std::string finish();

    // Pieces of JSON text. `raw` is written as it stands. They are inline and write through a
    // cursor into a sentence's buffer, which is kept at its grown length (a piece is a copy, not
    // an append) and reused; each sentence is added to the document as a whole.
    void raw(std::string_view text) {
        char* to = room(text.size());
        put(to, text);
        used_ += text.size();
    }
    void raw(char c) {
        *room(1) = c;
        ++used_;
    }
    // A string literal with the escapes of the compact dump; `text` must be valid UTF-8 (the
    // engine checks its input), bytes of multi-byte characters are written unchanged.
    void string(std::string_view text) { stringBetween({}, text, {}); }
    // raw(before), string(text), raw(after): a member and what follows it, with one look for room.
    void stringBetween(std::string_view before, std::string_view text, std::string_view after) {
        if (!plain(text)) {
            raw(before);
            escaped(text);
            raw(after);
            return;
        }
        // Almost every string (a mora, a devoicing mark) needs no escape: one copy of the whole.
        char* to = room(before.size() + text.size() + after.size() + 2);
        put(to, before);
        *to++ = '"';
        put(to, text);
        *to++ = '"';
        put(to, after);
        used_ += before.size() + text.size() + after.size() + 2;
    }
    void integer(int64_t value);

private:
    // Where the next `n` bytes of the sentence go.
    char* room(size_t n) {
        if (sentence_.size() - used_ < n) grow(n);
        return sentence_.data() + used_;
    }
    // Adds the sentence's text to the document.
    void flush();
    void grow(size_t n);
    // Copies `piece` to `to` and moves past it (an empty view may have no data to copy from).
    // Pieces of up to sixteen bytes (a mora, a mark) are copied inline as two overlapping words:
    // a library call for each cost more than the copy.
    static void put(char*& to, std::string_view piece) {
        const size_t n = piece.size();
        const char* from = piece.data();
        if (n >= 8 && n <= 16) {
            copyWord<uint64_t>(to, from);
            copyWord<uint64_t>(to + n - 8, from + n - 8);
        } else if (n >= 4 && n < 8) {
            copyWord<uint32_t>(to, from);
            copyWord<uint32_t>(to + n - 4, from + n - 4);
        } else if (n > 16) {
            std::memcpy(to, from, n);
        } else {
            for (size_t i = 0; i < n; ++i) to[i] = from[i];
        }
        to += n;
    }
    template <typename Word>
    static void copyWord(char* to, const char* from) {
        Word word;
        std::memcpy(&word, from, sizeof word);
        std::memcpy(to, &word, sizeof word);
    }
    // Whether `text` needs no escape: one table look-up a byte.
    static bool plain(std::string_view text) {
        for (const char c : text) {
            if (kEscaped[static_cast<unsigned char>(c)]) return false;
        }
        return true;
    }
    static constexpr std::array<bool, 256> kEscaped = [] {
        std::array<bool, 256> escaped{};
        for (int c = 0; c < 0x20; ++c) escaped[c] = true;
        escaped['"'] = escaped['\\'] = true;
        return escaped;
    }();
    void escaped(std::string_view text);

    std::string out_;      // the document so far
    std::string sentence_; // the sentence being written, at its grown length
    size_t used_ = 0;      // of sentence_
    bool firstSentence_ = true;
};

} // namespace standin
