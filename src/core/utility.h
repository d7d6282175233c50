#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrin {

// Version and number operations shared by the readers of stored files and the editors.
struct Utility {
  using Comparison = std::function<bool(std::int64_t, std::int64_t)>;

  // Compares two dotted version texts number by number ("2.14.1" > "2.9.0", "1.100" > "1.11");
  // missing parts count as 0 and an empty part as 0. `comparison` receives the ordering of the
  // two versions as (-1, 0) for lower, (0, 0) for equal and (1, 0) for higher, so the usual
  // comparisons (std::greater and the like) read as they would on the versions themselves.
  // A part that is not a number fails with an ArgumentError.
  static bool compareVersion(const Comparison& comparison, const std::string& a, const std::string& b);

  // Applies `comparison` to the major numbers (the integer before the first "."; 0 for an empty
  // text).
  static bool compareMajorVersion(const Comparison& comparison, const std::string& a, const std::string& b);

  // "1" -> "1.0.0", "1.6" -> "1.6.0"; three or more parts stay as they are.
  static std::string convertVersionTo3Digit(const std::string& version);

  // Whether the union of the semantic-version constraints allows `version`. A text that does not
  // parse fails with an ArgumentError.
  static bool confirmSupportedVersion(const std::vector<std::string>& constraints, const std::string& version);

  // Uniform in [min, max); `max` must exceed `min`.
  static int randomIntWithRange(int min, int max);

  // Rounds to two decimals by formatting with two decimals and reading the text back.
  static double toDoubleFixed(double value);

  // "+2.00", "0.00" (also for tiny negatives), "-1.50", "NaN".
  static std::string doubleToSignedNumber(double value);
};

}  // namespace tavrin
