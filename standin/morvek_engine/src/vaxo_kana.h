// The engine's kana notation to the intermediate language. Notation: katakana or hiragana moras;
// "/" separates accent phrases, "、" or "," a phrase with a short pause after it; "'" follows the
// accent nucleus; "_" before a mora devoices it; a final "?" or "？" makes a question.
// Example: キョ'ーワ/ヨ'イ/テ'ンキデスネ
#pragma once

#include <optional>
#include <string>

namespace standin {

struct VaxoKana {
    // Nothing when the notation holds something other than the above.
    static std::optional<std::string> toImKanaJson(const std::string& notation);
};

} // namespace standin
