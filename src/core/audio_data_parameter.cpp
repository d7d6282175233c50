#include "core/audio_data_parameter.h"

#include <nlohmann/json.hpp>

namespace tavrin {

std::string AudioDataParameter::compressionTypeName(AudioCompressionType type) {
  switch (type) {
    case AudioCompressionType::mp3:
      return "mp3";
    case AudioCompressionType::pcm:
      return "pcm";
    case AudioCompressionType::ulaw:
      return "ulaw";
  }
  return {};
}

nlohmann::ordered_json AudioDataParameter::toJson() const {
  nlohmann::ordered_json json;
  json["compressionType"] = compressionTypeName(compressionType);
  json["hasHeader"] = hasHeader;
  json["sampleRate"] = sampleRate;
  json["bitDepth"] = bitDepth;
  json["numChannels"] = numChannels;
  return json;
}

}  // namespace tavrin
