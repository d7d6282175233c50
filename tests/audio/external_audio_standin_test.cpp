// External audio items reaching the stand-in engine end to end: the manager writes and registers the
// keyword dictionary and the audio files through the real engine operator and worker, and a text
// holding a keyword speaks the item's audio where the keyword stands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "audio/external_audio_manager.h"
#include "audio/operator_external_audio_engine.h"
#include "audio/wave_header.h"
#include "engine/operator/engine_operator.h"
#include "platform/qt_clock.h"
#include "support/core_application.h"
#include "support/fixed_engine_settings.h"
#include "support/recording_log.h"
#include "support/standin_fixture.h"
#include "support/started_task.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::CoreApplication;
using test::TempDir;
using Level = LogSink::Level;

// Shared by the voice and the chime, because find compares sample by sample and could not
// recognise audio at another rate.
constexpr int kVoiceRate = 22050;

// A tenth of a second of a sawtooth no speech sound has, at the voice's rate.
std::vector<std::int16_t> chimeSamples() {
  // 22050 / 10 gives 2205 samples.
  std::vector<std::int16_t> samples(kVoiceRate / 10);
  // Values run from -8000 to 7999 and fit 16 bits: sample 16 is 15952 - 8000 = 7952, and sample 17
  // wraps to 949 - 8000 = -7051. As 997 and 16000 share no factor, no value repeats within the
  // 2205 samples.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i * 997) % 16000) - 8000;
  return samples;
}

void writeWave(const fs::path& path, const std::vector<std::int16_t>& samples) {
  // The header takes the data size in bytes, two for each sample, so the chime gives 4410.
  const auto header = WaveHeader::create(WaveHeader::kPcmFormat, kVoiceRate, static_cast<uint32_t>(samples.size() * 2));
  const auto headerBytes = header->getWaveHeader();
  std::string bytes(headerBytes.begin(), headerBytes.end());
  for (const std::int16_t s : samples) {
    // WAV data is little-endian, so the low byte goes first: -8000 is 0xE0C0 and is written as C0
    // E0.
    bytes += static_cast<char>(s & 0xff);
    bytes += static_cast<char>((s >> 8) & 0xff);
  }
  fs::create_directories(path.parent_path());
  TempDir::writeFile(path, bytes);
}

// Where `part` occurs in `whole` (each sample within 2 of the original), or -1.
long find(const std::vector<std::int16_t>& whole, const std::vector<std::int16_t>& part) {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  // Adding to the left side instead of subtracting from whole.size() avoids unsigned wrap-around
  // when the part is the longer one. An empty part matches at 0.
  for (std::size_t at = 0; at + part.size() <= whole.size(); ++at) {
    std::size_t i = 0;
    while (i < part.size() && near(whole[at + i], part[i])) ++i;
    if (i == part.size()) return static_cast<long>(at);
  }
  return -1;
}

// Loudness over the half-open range from `from` to `to`. An empty range gives 0 instead of a
// division by zero.
double rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// The members are pointers because the engine can only be built once SetUp has found the
// dictionary. Each is declared after what it refers to, so the manager goes before the engine
// adapter, and that before the operator.
class ExternalAudioStandinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip leaves SetUp at once, but TearDown still runs, which is why it checks op for null.
    if (!fs::is_directory(test::StandinFixture::kSystemDictionary)) GTEST_SKIP() << "no system analysis dictionary";
    CoreApplication::ensure();
    op = std::make_unique<EngineOperator>(engineLog, std::make_shared<test::FixedEngineSettings>(),
                                          TAVRIN_STANDIN_ENGINE_PATH, clock);
    ASSERT_TRUE(test::StandinFixture::start(*op, dir.path(), "voiceA", kVoiceRate));
    engine = std::make_unique<OperatorExternalAudioEngine>(*op);
    manager = std::make_unique<ExternalAudioManager>(*engine, log, dir.path() / "bin" / "external_audio.ekdic");
    // Collects the synthesized audio, which may arrive in several pieces, by appending to spoken.
    // Two bytes, low one first, make a sample, the reverse of writeWave.
    listener = op->getMorvekSynthesizedDataSubjectListener(
        [this](int, bool, std::optional<double>, const MorvekSynthesisData& data, int) {
          const auto& raw = data.audioRawData;
          for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
            spoken.push_back(static_cast<std::int16_t>(raw[i] | (raw[i + 1] << 8)));
          }
        });
    writeWave(dir.path() / "settings" / "resources" / "chime.wav", chimeSamples());
  }
  void TearDown() override {
    // Ends the callback first, as it writes into this fixture, and then shuts the engine down.
    listener.reset();
    if (op) test::runToEnd(op->dispose());
  }

  // Rewrites the same file with only the flag changed. Nothing takes effect until the caller loads
  // it.
  fs::path writeSettings(bool enable) {
    const fs::path file = dir.path() / "settings" / "external_audio.json";
    TempDir::writeFile(
        file, ExternalAudioSettings("1.0", {ExternalAudioItem("チャイム", "chime01", "resources/chime.wav", enable)})
                  .toJson()
                  .dump());
    return file;
  }

  // Runs analysis and then synthesis, and returns the audio of this text alone. The listener must
  // have received all of it when runToEnd returns, since spoken is read right after.
  std::vector<std::int16_t> speak(const std::string& text) {
    spoken.clear();
    const auto tuning = test::runToEnd(op->textToTuningData(character, text));
    // An ASSERT cannot be used in a function that returns a value, so a missing analysis ends the
    // test by an exception.
    if (!tuning) throw std::runtime_error("no analysis");
    lastTuning = *tuning;
    EXPECT_EQ(test::runToEnd(op->tuningDataToAudioRawData(0, character, *tuning, 0)), TesmoErrorCode::ok);
    return spoken;
  }

  TempDir dir;
  // Kept apart from the manager's log, so engine messages cannot disturb the checks for manager
  // errors.
  std::shared_ptr<test::RecordingLog> engineLog = std::make_shared<test::RecordingLog>();
  test::RecordingLog log;
  QtClock clock;
  std::unique_ptr<EngineOperator> op;
  std::unique_ptr<OperatorExternalAudioEngine> engine;
  std::unique_ptr<ExternalAudioManager> manager;
  Subscription listener;
  std::vector<std::int16_t> spoken;
  TuningData lastTuning;
  const EngineCharacter character = EngineCharacter{
      .voiceKey = "voiceA", .vaxovdicKey = "voiceA", .vaxoldicKey = "standard", .sampleRate = kVoiceRate};
};

TEST_F(ExternalAudioStandinTest, AKeywordInTheTextSpeaksTheItemsAudioWhereItStands) {
  test::runToEnd(manager->load(writeSettings(true)));
  ASSERT_FALSE(log.hasLevel(Level::error)) << ::testing::PrintToString(log.messages(Level::error));
  // Registering the path is the last step of a load, so this message shows that it ran to its end.
  EXPECT_EQ(log.messages(Level::info).back(), "ExternalAudioSettings bulkPathSet success.");

  const auto samples = speak("今日はチャイム明日は雨です。");
  // Must hold before the first sentence is indexed below.
  ASSERT_EQ(lastTuning.sentenceList().size(), 1u);
  const auto& insertions = lastTuning.sentenceList()[0].externalAudioList();
  ASSERT_EQ(insertions.size(), 1u);
  EXPECT_EQ(insertions[0].keys(), ImmutableList<std::string>{"chime01"});

  const auto chime = chimeSamples();
  const long at = find(samples, chime);
  ASSERT_GE(at, 0) << "the chime is not in the speech";
  // Speech before it (今日は) and after it (明日は雨です).
  const std::size_t start = static_cast<std::size_t>(at);
  const std::size_t end = start + chime.size();
  // Sound on both sides of the chime shows that it stands within the speech and does not replace
  // it.
  EXPECT_GT(rms(samples, 0, start), 300.0);
  EXPECT_GT(rms(samples, end, samples.size()), 300.0);
  EXPECT_GT(samples.size() - end, start) << "more is spoken after the keyword than before it";
}

TEST_F(ExternalAudioStandinTest, ALoadOfADisabledItemTakesTheKeywordAndTheFileAway) {
  const fs::path file = writeSettings(true);
  test::runToEnd(manager->load(file));
  // Establishes that the chime can be found while the item is enabled, which gives the -1 further
  // down its meaning.
  ASSERT_GE(find(speak("今日はチャイム明日は雨です。"), chimeSamples()), 0);

  // The same file loaded again: the old key and dictionary go first, so nothing is registered twice.
  test::runToEnd(manager->load(file));
  EXPECT_FALSE(log.hasLevel(Level::error)) << ::testing::PrintToString(log.messages(Level::error));

  writeSettings(false);
  test::runToEnd(manager->load(file));
  EXPECT_FALSE(log.hasLevel(Level::error)) << ::testing::PrintToString(log.messages(Level::error));
  // The keyword is still in the text, but with the item disabled neither the audio nor an
  // insertion in the analysis may remain.
  EXPECT_EQ(find(speak("今日はチャイム明日は雨です。"), chimeSamples()), -1);
  EXPECT_TRUE(lastTuning.sentenceList()[0].externalAudioList().empty());
  // The key is out of the path set: removing it once more is refused.
  EXPECT_EQ(test::runToEnd(op->pathSetRemove("chime01")), TesmoErrorCode::noLoaded);
}

}  // namespace
}  // namespace tavrin
