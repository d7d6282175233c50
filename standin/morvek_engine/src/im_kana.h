// Holders of an intermediate-language document ("imkana") and of its phoneme form ("imphoneme"),
// both kept as compact JSON text; getJson hands out a pointer into `json`.
#pragma once

#include <string>

struct vaxo_TtsImKana {
    std::string json;
};

struct vaxo_TtsImPhoneme {
    std::string json;
};

namespace standin {

struct ImKanaDocuments {
    // The documents of nothing at all, as the engine gives for an empty text.
    static const std::string& emptyImKana();
    static const std::string& emptyImPhoneme();
};

} // namespace standin
