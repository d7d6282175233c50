// Morphemes of the analysis dictionary to tokens: readings from the pronunciation field, accents
// and chain rules, numbers read as numbers, unknown Latin words spelled out.
#pragma once

#include "analysis/mora_store.h"
#include "analysis/morph_analyzer.h"
#include "analysis/token.h"

#include <forward_list>
#include <string>
#include <vector>

namespace standin {

struct Tokenizer {
    // Appends the tokens to `out`. Their texts are views into the morphemes' analysis, except those
    // made of several morphemes (a number's digits), which `texts` keeps; their moras are kept in
    // `moras`.
    static void fromMorphemes(const std::vector<Morpheme>& morphemes, std::vector<Token>& out,
                              std::forward_list<std::string>& texts, MoraStore& moras);
};

} // namespace standin
