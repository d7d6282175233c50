#include "app_model/settings/general_save_wave_format.h"

namespace tavrin {

std::string_view GeneralSaveWaveFormatFunc::displayText(GeneralSaveWaveFormat format) {
  switch (format) {
    case GeneralSaveWaveFormat::wav_16_48000:
      return "WAVE 48000Hz 16bit (既定)";
    case GeneralSaveWaveFormat::wav_16_44100:
      return "WAVE 44100Hz 16bit";
    case GeneralSaveWaveFormat::wav_16_32000:
      return "WAVE 32000Hz 16bit";
    case GeneralSaveWaveFormat::wav_16_22050:
      return "WAVE 22050Hz 16bit";
    case GeneralSaveWaveFormat::wav_16_16000:
      return "WAVE 16000Hz 16bit";
    case GeneralSaveWaveFormat::wav_16_11025:
      return "WAVE 11025Hz 16bit";
    case GeneralSaveWaveFormat::wav_16_8000:
      return "WAVE 8000Hz 16bit";
  }
  return {};
}

int GeneralSaveWaveFormatFunc::sampleRate(GeneralSaveWaveFormat format) {
  switch (format) {
    case GeneralSaveWaveFormat::wav_16_48000:
      return 48000;
    case GeneralSaveWaveFormat::wav_16_44100:
      return 44100;
    case GeneralSaveWaveFormat::wav_16_32000:
      return 32000;
    case GeneralSaveWaveFormat::wav_16_22050:
      return 22050;
    case GeneralSaveWaveFormat::wav_16_16000:
      return 16000;
    case GeneralSaveWaveFormat::wav_16_11025:
      return 11025;
    case GeneralSaveWaveFormat::wav_16_8000:
      return 8000;
  }
  return 48000;
}

AudioDataParameter GeneralSaveWaveFormatFunc::parameter(GeneralSaveWaveFormat format) {
  return AudioDataParameter{
      .compressionType = AudioCompressionType::pcm,
      .hasHeader = true,
      .sampleRate = sampleRate(format),
      .bitDepth = 16,
      .numChannels = 1,
  };
}

}  // namespace tavrin
