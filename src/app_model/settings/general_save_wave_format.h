#pragma once

#include <string_view>

#include "core/audio_data_parameter.h"
#include "core/record/enum_info.h"

namespace tavrin {

// Sample rate of exported WAV files; every format is 16-bit mono PCM.
enum class GeneralSaveWaveFormat {
  wav_16_48000,
  wav_16_44100,
  wav_16_32000,
  wav_16_22050,
  wav_16_16000,
  wav_16_11025,
  wav_16_8000,
};

template <>
struct EnumInfo<GeneralSaveWaveFormat> {
  static constexpr std::string_view typeName = "GeneralSaveWaveFormat";
  static constexpr std::array<EnumEntry<GeneralSaveWaveFormat>, 7> entries{{
      {GeneralSaveWaveFormat::wav_16_48000, "wav_16_48000", "wav-16-48000"},
      {GeneralSaveWaveFormat::wav_16_44100, "wav_16_44100", "wav-16-44100"},
      {GeneralSaveWaveFormat::wav_16_32000, "wav_16_32000", "wav-16-32000"},
      {GeneralSaveWaveFormat::wav_16_22050, "wav_16_22050", "wav-16-22050"},
      {GeneralSaveWaveFormat::wav_16_16000, "wav_16_16000", "wav-16-16000"},
      {GeneralSaveWaveFormat::wav_16_11025, "wav_16_11025", "wav-16-11025"},
      {GeneralSaveWaveFormat::wav_16_8000, "wav_16_8000", "wav-16-8000"},
  }};
};

namespace GeneralSaveWaveFormatFunc {
// The text the format menu shows.
std::string_view displayText(GeneralSaveWaveFormat format);
int sampleRate(GeneralSaveWaveFormat format);  // Hz
// What the audio export writes for the format: PCM with a WAV header, 16 bit, mono.
AudioDataParameter parameter(GeneralSaveWaveFormat format);
}  // namespace GeneralSaveWaveFormatFunc

}  // namespace tavrin
