/*
 * Checks the 44-byte WAV header and the conversion that puts it before raw PCM. Both report
 * failure with an empty result and an optional error text, and the tests read single fields back
 * at their byte offsets.
 */
#include "audio/wave_header.h"

#include <gtest/gtest.h>

#include "audio/audio_data_converter.h"

namespace tavrin {
namespace {

// WAV fields are little-endian. The top byte is cast first because it would otherwise be shifted
// as a signed int, which 0x80 and above overflow.
uint32_t readU32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t readU16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

TEST(WaveHeaderTest, PcmHeaderByteForByte) {
  const auto header = WaveHeader::create(1, 48000, 96000);
  ASSERT_TRUE(header);
  // For 96000 data bytes the RIFF size is 96000 + 36 = 0x00017724 and the data size 0x00017700.
  // The byte rate is also 96000, from 48000 samples of 2 bytes.
  const std::vector<uint8_t> expected = {'R',  'I',  'F',  'F',  0x24, 0x77, 0x01, 0x00, 'W',  'A',  'V',
                                         'E',  'f',  'm',  't',  ' ',  0x10, 0x00, 0x00, 0x00, 0x01, 0x00,
                                         0x01, 0x00, 0x80, 0xBB, 0x00, 0x00, 0x00, 0x77, 0x01, 0x00, 0x02,
                                         0x00, 0x10, 0x00, 'd',  'a',  't',  'a',  0x00, 0x77, 0x01, 0x00};
  EXPECT_EQ(header->getWaveHeader(), expected);
}

// A 16-bit header claiming A-law or µ-law data would be misread by every player.
TEST(WaveHeaderTest, RefusesFormatsItCannotDescribe) {
  for (int code : {0, 2, 3, 6, 7, 0xFFFE}) {
    std::string error;
    EXPECT_FALSE(WaveHeader::create(code, 48000, 10, &error)) << code;
    EXPECT_EQ(error, "Illegal Audio Format.");
  }
}

TEST(WaveHeaderTest, RefusesDataTooLongForTheChunkSize) {
  // The RIFF size is the data length plus 36 and must fit in 32 bits, so UINT32_MAX - 36 is the
  // longest data accepted.
  EXPECT_FALSE(WaveHeader::create(1, 48000, UINT32_MAX - 35));
  EXPECT_TRUE(WaveHeader::create(1, 48000, UINT32_MAX - 36));
}

TEST(RawToWaveTest, EmptyDataGivesTheBareHeader) {
  const auto wave = AudioDataConverter::rawToWave({}, 22050, 1);
  ASSERT_TRUE(wave);
  ASSERT_EQ(wave->size(), 44u);
  EXPECT_EQ(readU32(*wave, 4), 36u);
  EXPECT_EQ(readU32(*wave, 24), 22050u);
  EXPECT_EQ(readU32(*wave, 28), 44100u);
  EXPECT_EQ(readU32(*wave, 40), 0u);
}

TEST(RawToWaveTest, AppendsDataUnchangedAndDropsAHalfSample) {
  const std::vector<uint8_t> raw = {1, 2, 3, 4, 5};
  const auto wave = AudioDataConverter::rawToWave(raw, 48000, 1);
  ASSERT_TRUE(wave);
  ASSERT_EQ(wave->size(), 48u);
  // Of the 5 bytes only two whole samples remain. The size field has to give 4, the length
  // actually appended.
  EXPECT_EQ(readU32(*wave, 40), 4u);
  EXPECT_EQ(readU16(*wave, 32), 2u);
  EXPECT_EQ(std::vector<uint8_t>(wave->begin() + 44, wave->end()), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(RawToWaveTest, RefusedFormatGivesNoFile) {
  std::string error;
  EXPECT_FALSE(AudioDataConverter::rawToWave({0, 0}, 48000, 7, &error));
  EXPECT_EQ(error, "Illegal Audio Format.");
}

}  // namespace
}  // namespace tavrin
