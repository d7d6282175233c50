/*
 * Compares dotted version texts, checks versions against constraints, draws random integers and
 * formats numbers with two decimals. The version comparisons share one strict parser for a single
 * part, and both number formatters go through the same two-decimal text.
 */
#include "core/utility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <compare>
#include <random>

#include "core/app_error.h"
#include "core/semantic_version.h"
#include "core/text/string_split.h"
#include "core/version_constraint.h"

namespace tavrin {

namespace {

// Accepts digits only: a sign, a space, a suffix as in "1-beta" or a number beyond 64 bits throws.
// The whole version is passed along just for the message.
std::uint64_t versionPart(const std::string& part, const std::string& version) {
  if (part.empty()) return 0;
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size()) {
    throw ArgumentError("Invalid version \"" + version + "\"");
  }
  return value;
}

std::vector<std::uint64_t> versionParts(const std::string& version) {
  std::vector<std::uint64_t> parts;
  for (const auto& part : StringSplit::split(version, '.')) parts.push_back(versionPart(part, version));
  return parts;
}

std::strong_ordering versionOrder(const std::string& a, const std::string& b) {
  auto left = versionParts(a);
  auto right = versionParts(b);
  // Pads the shorter list with zeros, because the vector comparison ranks a prefix lower: without
  // this "1.2" would be below "1.2.0" instead of equal.
  const auto size = std::max(left.size(), right.size());
  left.resize(size, 0);
  right.resize(size, 0);
  return left <=> right;
}

std::string fixed2(double value) {
  // The largest double needs 309 integer digits plus sign, point and two decimals, so 400
  // characters suffice.
  char buffer[400];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (error != std::errc()) return {};
  return std::string(buffer, end);
}

}  // namespace

bool Utility::compareVersion(const Comparison& comparison, const std::string& a, const std::string& b) {
  const auto order = versionOrder(a, b);
  const std::int64_t sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
  return comparison(sign, 0);
}

bool Utility::compareMajorVersion(const Comparison& comparison, const std::string& a, const std::string& b) {
  auto major = [](const std::string& version) {
    // Later parts are never parsed, so "3.x" gives 3 here but throws in compareVersion.
    return static_cast<std::int64_t>(versionPart(version.substr(0, version.find('.')), version));
  };
  return comparison(major(a), major(b));
}

std::string Utility::convertVersionTo3Digit(const std::string& version) {
  switch (std::count(version.begin(), version.end(), '.')) {
    case 0:
      return version + ".0.0";
    case 1:
      return version + ".0";
    default:
      return version;
  }
}

bool Utility::confirmSupportedVersion(const std::vector<std::string>& constraints, const std::string& version) {
  // Every constraint is parsed before the check, so one bad text fails the call even if another
  // would allow the version. An empty list allows nothing.
  std::vector<VersionConstraint> parsed;
  for (const auto& text : constraints) parsed.push_back(VersionConstraint::parse(text));
  return VersionConstraint::unionOf(parsed).allows(SemanticVersion::parse(version));
}

int Utility::randomIntWithRange(int min, int max) {
  if (max <= min) throw ArgumentError("max must exceed min");
  // One engine per thread, seeded on first use, avoids locking.
  thread_local std::mt19937 engine{std::random_device{}()};
  // The distribution includes both ends, hence max - 1; the check above keeps that from
  // underflowing.
  return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

double Utility::toDoubleFixed(double value) {
  if (!std::isfinite(value)) return value;
  const std::string text = fixed2(value);
  double result = 0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

std::string Utility::doubleToSignedNumber(double value) {
  if (std::isnan(value)) return "NaN";
  // Rounding precedes the sign test, so -0.004 becomes negative zero, equals 0 and prints as
  // "0.00" rather than "-0.00".
  const double rounded = toDoubleFixed(value);
  if (rounded == 0) return "0.00";
  if (rounded > 0) return "+" + fixed2(rounded);
  return fixed2(rounded);
}

}  // namespace tavrin
