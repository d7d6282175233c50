/*
 * Turns WAV or headerless files into 16-bit samples and compares such samples with a recording of
 * what was played. Both readers load the whole file into a string and share one copying step. The
 * sample functions treat a value of exactly zero as silence, so a recording with even faint noise
 * has none for them. They keep no state between calls.
 */
#include "speech_in_capture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tavrin::test::SpeechInCapture {

namespace {

// A file that cannot be opened gives an empty string, so readWave refuses it by its size while
// readRaw returns no samples.
std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::uint32_t little32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Runs from the highest byte down, so bytes 80 BB 00 00 give 0x0000BB80, which is 48000. The
  // cast to unsigned char keeps bytes above 0x7F from being sign-extended into the upper bits.
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::vector<std::int16_t> samplesOf(const std::string& bytes, std::size_t from, std::size_t count) {
  std::vector<std::int16_t> samples(count);
  // Copies the bytes as they lie, which is right on a little-endian host. The caller must make
  // sure that count * 2 bytes follow `from`.
  if (count > 0) std::memcpy(samples.data(), bytes.data() + from, count * 2);
  return samples;
}

}  // namespace

std::optional<Wave> readWave(const std::filesystem::path& path, std::string& error) {
  const std::string bytes = bytesOf(path);
  // The size test comes first because the header reads below index up to byte 43 unchecked.
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
      bytes.compare(36, 4, "data") != 0) {
    error = path.string() + " is no WAV file with the editor's header";
    return std::nullopt;
  }
  // The mask drops the two bytes after the 16-bit field, here the low half of the sample rate.
  const std::uint16_t channels = static_cast<std::uint16_t>(little32(bytes, 22) & 0xffff);
  const std::uint16_t bits = static_cast<std::uint16_t>(little32(bytes, 34) & 0xffff);
  const std::uint32_t length = little32(bytes, 40);
  if (channels != 1 || bits != 16 || length != bytes.size() - 44) {
    error = path.string() + ": not 16-bit mono, or the data length is not the file's";
    return std::nullopt;
  }
  return Wave{static_cast<int>(little32(bytes, 24)), samplesOf(bytes, 44, length / 2)};
}

std::vector<std::int16_t> readRaw(const std::filesystem::path& path) {
  const std::string bytes = bytesOf(path);
  return samplesOf(bytes, 0, bytes.size() / 2);
}

std::vector<std::int16_t> trimmed(const std::vector<std::int16_t>& samples) {
  const auto sound = [](std::int16_t sample) { return sample != 0; };
  const auto begin = std::find_if(samples.begin(), samples.end(), sound);
  // base() turns the reverse hit into the position just past the last sound: 0 0 5 0 7 0 gives 5 0
  // 7. In pure silence begin is the end and this is the start, hence the comparison below.
  const auto end = std::find_if(samples.rbegin(), samples.rend(), sound).base();
  return begin < end ? std::vector<std::int16_t>(begin, end) : std::vector<std::int16_t>();
}

std::size_t longestSilence(const std::vector<std::int16_t>& samples) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const std::int16_t sample : samples) {
    run = sample == 0 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

std::vector<std::size_t> findInOrder(const std::vector<std::int16_t>& capture,
                                     const std::vector<std::vector<std::int16_t>>& pieces, int sampleRate) {
  const auto step = static_cast<std::size_t>(sampleRate / 100);  // 10 ms
  const std::size_t window = step / 2;                           // 5 ms: 240 samples at 48 kHz
  std::vector<std::size_t> found;
  auto from = capture.begin();
  for (const auto& piece : pieces) {
    std::optional<std::vector<std::int16_t>::const_iterator> at;
    for (std::size_t offset = step; offset <= 25 * step && offset + window <= piece.size() && !at; offset += step) {
      const auto begin = piece.begin() + static_cast<std::ptrdiff_t>(offset);
      const auto end = begin + static_cast<std::ptrdiff_t>(window);
      // At 48 kHz a window with more than 120 zeros out of 240 is passed over, since near-silence
      // could match almost anywhere.
      if (std::count(begin, end, std::int16_t{0}) > static_cast<std::ptrdiff_t>(window / 2)) continue;  // a pause
      const auto hit = std::search(from, capture.end(), begin, end);
      if (hit != capture.end()) at = hit;
    }
    if (!at) break;
    // The position is that of the matched window, which lies at least one step after the start of
    // the piece.
    found.push_back(static_cast<std::size_t>(*at - capture.begin()));
    // Searching on from behind the window keeps two equal pieces from both matching the same
    // place.
    from = *at + static_cast<std::ptrdiff_t>(window);
  }
  return found;
}

}  // namespace tavrin::test::SpeechInCapture
