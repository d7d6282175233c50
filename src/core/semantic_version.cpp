#include "core/semantic_version.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "core/app_error.h"
#include "core/text/string_split.h"

namespace tavrin {

namespace {

bool isNumeric(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint64_t toNumber(const std::string& s, const std::string& whole) {
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) {
    throw ArgumentError("Could not parse \"" + whole + "\".");
  }
  return value;
}

}  // namespace

SemanticVersion SemanticVersion::parse(const std::string& text) {
  static const std::regex pattern(
      R"(^(\d+)\.(\d+)\.(\d+)(?:-([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?(?:\+([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?$)");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) throw ArgumentError("Could not parse \"" + text + "\".");
  SemanticVersion version(toNumber(match[1], text), toNumber(match[2], text), toNumber(match[3], text));
  if (match[4].matched) version.preRelease_ = StringSplit::split(match[4].str(), '.');
  return version;
}

std::strong_ordering SemanticVersion::operator<=>(const SemanticVersion& other) const {
  if (auto c = major_ <=> other.major_; c != 0) return c;
  if (auto c = minor_ <=> other.minor_; c != 0) return c;
  if (auto c = patch_ <=> other.patch_; c != 0) return c;
  if (preRelease_.empty() || other.preRelease_.empty()) {
    return preRelease_.empty() <=> other.preRelease_.empty();  // the release is the greater
  }
  const auto count = std::min(preRelease_.size(), other.preRelease_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const auto& a = preRelease_[i];
    const auto& b = other.preRelease_[i];
    const bool aNumeric = isNumeric(a);
    const bool bNumeric = isNumeric(b);
    if (aNumeric && bNumeric) {
      if (auto c = toNumber(a, a) <=> toNumber(b, b); c != 0) return c;
    } else if (aNumeric != bNumeric) {
      return aNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (auto c = a.compare(b); c != 0) {
      return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    }
  }
  return preRelease_.size() <=> other.preRelease_.size();
}

}  // namespace tavrin
