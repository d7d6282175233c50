#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrin {

// How the stream's suggested latency is chosen: the device's default low or high output latency,
// or the value the user gave.
enum class LatencyMode { low, high, any };

namespace LatencyModeFunc {
// "low", "high", "any".
std::string_view toText(LatencyMode mode);
// Throws AudioWorkerError for any other text.
LatencyMode fromText(std::string_view text);
}  // namespace LatencyModeFunc

// The audio worker's commands, one struct each. They cross to the worker thread as values; the
// PCM of a write is moved, never copied or encoded.
struct AudioInitCommand {
  std::string libraryPath;
  bool operator==(const AudioInitCommand&) const = default;
};
struct AudioGetDeviceListCommand {
  bool operator==(const AudioGetDeviceListCommand&) const = default;
};
// latencyMilliseconds is looked at only for LatencyMode::any.
struct AudioSetDefaultDeviceCommand {
  LatencyMode latencyMode = LatencyMode::low;
  int latencyMilliseconds = 0;
  bool operator==(const AudioSetDefaultDeviceCommand&) const = default;
};
struct AudioSetDeviceCommand {
  int index = -1;
  std::string name;
  LatencyMode latencyMode = LatencyMode::low;
  int latencyMilliseconds = 0;
  bool operator==(const AudioSetDeviceCommand&) const = default;
};
struct AudioStartCommand {
  bool operator==(const AudioStartCommand&) const = default;
};
// 16-bit mono 48000 Hz samples of block `index` (-1 for none); isEnd marks its last chunk.
struct AudioWriteCommand {
  std::vector<std::int16_t> samples;
  int index = -1;
  bool isEnd = false;
  bool operator==(const AudioWriteCommand&) const = default;
};
struct AudioStopCommand {
  bool operator==(const AudioStopCommand&) const = default;
};
struct AudioIsActiveCommand {
  bool operator==(const AudioIsActiveCommand&) const = default;
};
struct AudioIsStoppedCommand {
  bool operator==(const AudioIsStoppedCommand&) const = default;
};
struct AudioTerminateCommand {
  bool operator==(const AudioTerminateCommand&) const = default;
};
// A name the worker does not know; answered "unknown".
struct AudioUnknownCommand {
  std::string name;
  bool operator==(const AudioUnknownCommand&) const = default;
};

using AudioCommand =
    std::variant<AudioInitCommand, AudioGetDeviceListCommand, AudioSetDefaultDeviceCommand, AudioSetDeviceCommand,
                 AudioStartCommand, AudioWriteCommand, AudioStopCommand, AudioIsActiveCommand, AudioIsStoppedCommand,
                 AudioTerminateCommand, AudioUnknownCommand>;

// The commands' text form: a list of strings whose first element names the command, the PCM of a
// write in standard base64. Kept for the log and for reading a command given as text.
namespace AudioCommandFunc {
std::string_view name(const AudioCommand& command);
std::vector<std::string> toTextForm(const AudioCommand& command);
// Throws AudioWorkerError for an empty list, a missing or malformed argument, an unknown latency
// mode or invalid base64. A final odd PCM byte is no whole sample and is dropped.
AudioCommand fromTextForm(const std::vector<std::string>& text);
// Little-endian 16-bit samples; a final odd byte is dropped.
std::vector<std::int16_t> samplesFromBytes(const std::uint8_t* bytes, std::size_t size);
}  // namespace AudioCommandFunc

}  // namespace tavrin
