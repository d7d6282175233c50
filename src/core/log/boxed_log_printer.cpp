#include "core/log/boxed_log_printer.h"

#include <QTime>
#include <cstdio>

#include "core/text/string_split.h"

namespace tavrin {

namespace {

constexpr int kLineLength = 80;

std::string repeat(const char* piece, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += piece;
  return result;
}

// The moment the first printer of the process was made; elapsed times count from it.
std::chrono::steady_clock::time_point processStart() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

}  // namespace

BoxedLogPrinter::BoxedLogPrinter() : start_(processStart()) {}

std::vector<std::string> BoxedLogPrinter::log(const std::string& message) const {
  const QTime now = QTime::currentTime();
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_);
  return lines(message, {now.hour(), now.minute(), now.second(), now.msec()}, elapsed);
}

std::string BoxedLogPrinter::timeLine(const LocalTime& time, std::chrono::microseconds sinceStart) {
  const long long total = sinceStart.count();
  const long long micros = total % 1000000;
  const long long seconds = (total / 1000000) % 60;
  const long long minutes = (total / 60000000) % 60;
  const long long hours = total / 3600000000LL;
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d.%03d (+%lld:%02lld:%02lld.%06lld)", time.hour, time.minute,
                time.second, time.millisecond, hours, minutes, seconds, micros);
  return std::string("│ ") + buffer;
}

std::vector<std::string> BoxedLogPrinter::lines(const std::string& message, const LocalTime& time,
                                                std::chrono::microseconds sinceStart) {
  std::vector<std::string> result;
  result.push_back("┌" + repeat("─", kLineLength - 1));
  result.push_back(timeLine(time, sinceStart));
  result.push_back("├" + repeat("┄", kLineLength - 1));
  for (const auto& line : StringSplit::split(message, '\n')) result.push_back("│ " + line);
  result.push_back("└" + repeat("─", kLineLength - 1));
  return result;
}

}  // namespace tavrin
