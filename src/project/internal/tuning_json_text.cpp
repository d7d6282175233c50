#include "project/internal/tuning_json_text.h"

#include <optional>

#include "project/internal/compact_json_text.h"

namespace tavrin::TuningJsonText {

namespace {

using CompactJsonText::appendNumber;
using CompactJsonText::appendString;

void appendKey(std::string& out, const std::string& key) {
  appendString(out, key);
  out += ':';
}

void appendSlider(std::string& out, const SerifSliderParameter& slider) {
  out += "{\"volume\":";
  appendNumber(out, slider.volume());
  out += ",\"speed\":";
  appendNumber(out, slider.speed());
  out += ",\"pitch\":";
  appendNumber(out, slider.pitch());
  out += ",\"emph\":";
  appendNumber(out, slider.emph());
  out += ",\"styles\":{";
  bool first = true;
  for (const auto& [id, style] : slider.styles()) {
    if (!first) out += ',';
    first = false;
    appendKey(out, id);
    out += "{\"name\":";
    appendString(out, style.name());
    out += ",\"value\":";
    appendNumber(out, style.value());
    out += '}';
  }
  out += "}}";
}

void appendOptional(std::string& out, const char* key, const std::optional<double>& value, bool& first) {
  if (!value) return;
  if (!first) out += ',';
  first = false;
  out += key;
  appendNumber(out, *value);
}

void appendParameter(std::string& out, const MoraParameter& parameter) {
  out += '{';
  bool first = true;
  appendOptional(out, "\"volume\":", parameter.volume(), first);
  appendOptional(out, "\"speed\":", parameter.speed(), first);
  appendOptional(out, "\"pitch\":", parameter.pitch(), first);
  appendOptional(out, "\"emph\":", parameter.emph(), first);
  if (!first) out += ',';
  out += "\"styles\":{";
  first = true;
  for (const auto& [id, weight] : parameter.styles()) {
    if (!first) out += ',';
    first = false;
    appendKey(out, id);
    if (weight) {
      appendNumber(out, *weight);
    } else {
      out += "null";
    }
  }
  out += "}}";
}

void appendDiffDetail(std::string& out, const TuningData& tuning) {
  out += "{\"sentenceList\":[";
  bool firstSentence = true;
  for (const auto& sentence : tuning.sentenceList()) {
    if (!firstSentence) out += ',';
    firstSentence = false;
    out += "{\"accentList\":[";
    bool firstPhrase = true;
    for (const auto& phrase : sentence.accentList()) {
      if (!firstPhrase) out += ',';
      firstPhrase = false;
      out += "{\"moraList\":[";
      bool firstMora = true;
      for (const auto& mora : phrase.moraList()) {
        if (!firstMora) out += ',';
        firstMora = false;
        out += "{\"mora\":";
        appendString(out, mora.mora());
        out += ",\"parameter\":";
        appendParameter(out, mora.parameter());
        out += '}';
      }
      out += "]}";
    }
    out += "]}";
  }
  out += "]}";
}

}  // namespace

void append(std::string& out, const TuningForOutput& tuning) {
  out += "{\"slider\":";
  appendSlider(out, tuning.slider);
  out += ",\"diffDetail\":";
  appendDiffDetail(out, tuning.diffDetail);
  out += '}';
}

}  // namespace tavrin::TuningJsonText
