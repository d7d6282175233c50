// Morphemes of the analysis dictionary to tokens: readings from the pronunciation field, accents
// and chain rules, numbers read as numbers, unknown Latin words spelled out.
#pragma once

#include "analysis/morph_analyzer.h"
#include "analysis/token.h"

#include <vector>

namespace standin {

struct Tokenizer {
    static std::vector<Token> fromMorphemes(const std::vector<Morpheme>& morphemes);
};

} // namespace standin
