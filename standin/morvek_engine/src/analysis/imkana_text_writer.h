// Writes an intermediate-language ("imkana") document straight into its compact JSON text, in the
// key order and the form of the JSON library's compact dump, without building a tree: the text of
// a long document is written once, with no allocation per mora.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

class ImKanaTextWriter {
public:
    // Starts the document: header, then the body's sentence list.
    ImKanaTextWriter();

    // Starts the next sentence object; the caller writes its fields with the functions below and
    // ends it with endSentence.
    void beginSentence();
    void endSentence();

    // Closes the document and hands out its text; the writer is spent afterwards.
    std::string finish();

    // Pieces of JSON text. `raw` is written as it stands.
    void raw(std::string_view text) { out_.append(text); }
    void raw(char c) { out_.push_back(c); }
    // A string literal with the escapes of the compact dump; `text` must be valid UTF-8 (the
    // engine checks its input), bytes of multi-byte characters are written unchanged.
    void string(std::string_view text);
    void integer(int64_t value);

private:
    std::string out_;
    bool firstSentence_ = true;
};

} // namespace standin
