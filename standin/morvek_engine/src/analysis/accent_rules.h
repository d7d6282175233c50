// Accent rule sets a language dictionary can name.
#pragma once

namespace standin {

enum class AccentRuleSet {
    standard, // Tokyo accent: low first mora unless the nucleus is on it
    kansai,   // high-start phrases: the first mora is high
};

} // namespace standin
