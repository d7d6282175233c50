#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tavrin {

// Turns one entry into the framed lines of the log: top border, time line, divider, one line per
// message line, bottom border. Borders are 80 characters wide; message lines are never wrapped.
class BoxedLogPrinter {
 public:
  struct LocalTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
  };

  BoxedLogPrinter();

  // Uses the current local time and the time since the first printer of the process was made.
  std::vector<std::string> log(const std::string& message) const;

  static std::vector<std::string> lines(const std::string& message, const LocalTime& time,
                                        std::chrono::microseconds sinceStart);
  // "│ hh:mm:ss.mmm (+h:mm:ss.uuuuuu)"
  static std::string timeLine(const LocalTime& time, std::chrono::microseconds sinceStart);

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace tavrin
