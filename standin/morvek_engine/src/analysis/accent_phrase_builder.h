// Joins tokens into accent phrases: particles, auxiliaries, suffixes and dependent words attach
// to the word before them, nouns form compounds, and each joining word changes the phrase's
// accent by its chain rule (F1..F5 for attached words, C1..C5 for compound nouns).
#pragma once

#include "analysis/accent_rules.h"
#include "analysis/sentence_builder.h"
#include "analysis/token.h"

#include <vector>

namespace standin {

struct AccentPhraseBuilder {
    static void build(const std::vector<Token>& tokens, AccentRuleSet rules, SentenceBuilder& out);
    // Whether `token` joins the phrase whose last word is `previous`.
    static bool joins(const Token& previous, const Token& token);
    // The phrase accent after `token` joins a phrase of `moraCount` moras whose accent is `accent`
    // and whose last word is `previous`.
    static int combine(int accent, int moraCount, const Token& previous, const Token& token);
};

} // namespace standin
