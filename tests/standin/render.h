#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace tavrin::test {

// A sentence object written the way tests compare readings: accent phrases separated by spaces,
// "'" after the nucleus, "*" after a devoiced mora, pauses in brackets, then "?" for a question.
std::string renderSentence(const nlohmann::ordered_json& sentence);
// All sentences of a document joined by " | ".
std::string renderDocument(const nlohmann::ordered_json& document);

}  // namespace tavrin::test
