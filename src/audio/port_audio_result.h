#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// The audio worker's answer to one command; crosses to the UI side as its JSON text.
// `code` is PortAudio's result (0 = success, a negative PortAudio error), or -1 when the worker
// refused the command, or kLibraryUnavailable; `option`, `subOption` and `jsonStringOption` depend on the command
// (-1 and the empty text when unused).
class PortAudioResult {
 public:
  // The code of an "init" whose PortAudio library is missing or cannot be used (no PortAudio error
  // has this value); `jsonStringOption` then holds the reason.
  static constexpr int kLibraryUnavailable = -2;

  PortAudioResult() = default;
  PortAudioResult(std::string name, int code, int option = -1, int subOption = -1, std::string jsonStringOption = {});

  const std::string& name() const { return name_; }
  int code() const { return code_; }
  int option() const { return option_; }
  int subOption() const { return subOption_; }
  const std::string& jsonStringOption() const { return jsonStringOption_; }

  PortAudioResult withCode(int code) const;
  PortAudioResult withOption(int option) const;
  PortAudioResult withSubOption(int subOption) const;
  PortAudioResult withJsonStringOption(std::string jsonStringOption) const;

  // Keys "name", "code", "option", "subOption", "jsonStringOption", in this order.
  nlohmann::ordered_json toJson() const;
  // A missing or null key takes its default ("unknown", -1, -1, -1, ""); a value of another type
  // throws nlohmann::json::exception.
  static PortAudioResult fromJson(const nlohmann::ordered_json& json);

  std::string toString() const;

  bool operator==(const PortAudioResult&) const = default;

 private:
  std::string name_ = "unknown";
  int code_ = -1;
  int option_ = -1;
  int subOption_ = -1;
  std::string jsonStringOption_;
};

}  // namespace tavrin

template <>
struct std::hash<tavrin::PortAudioResult> {
  std::size_t operator()(const tavrin::PortAudioResult& result) const noexcept;
};
