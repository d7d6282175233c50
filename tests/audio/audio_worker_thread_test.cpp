#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/audio_player_controller.h"
#include "audio/fake_portaudio/fake_port_audio.h"
#include "audio/isolate_audio_worker_starter.h"
#include "platform/qt_clock.h"
#include "support/core_application.h"
#include "support/recording_log.h"

namespace tavrin {
namespace {

namespace fake = fake_port_audio;
using test::CoreApplication;

std::vector<std::uint8_t> pattern(std::size_t size, unsigned seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + seed);
  return bytes;
}

std::ptrdiff_t indexOf(const std::vector<std::string>& calls, const std::string& call, int occurrence = 0) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] == call && occurrence-- == 0) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

// A run's worker has wound down: its stream is closed and its own initialisation balanced; the
// one the starter keeps for the next run stays.
bool runWoundDown() { return fake::openStreams() == 0 && fake::initializations() == 1; }

// The controller with real worker threads over the scripted PortAudio library.
class AudioWorkerThreadTest : public ::testing::Test {
 protected:
  AudioWorkerThreadTest() {
    CoreApplication::ensure();
    fake::reset();
    fake::addDevice({.name = "Speakers"});
    fake::setDefaultOutputDevice(0);
    controller = std::make_unique<AudioPlayerController>([this] { ++unavailableCalls; }, log, clock,
                                                         std::make_unique<IsolateAudioWorkerStarter>(),
                                                         [this] { return libraryPath; }, [](int) {});
    playingSubscription = controller->playerPlayingStateSubject().listen([this](bool on) { playing.push_back(on); });
  }
  ~AudioWorkerThreadTest() override {
    fake::holdWrites(false);
    controller.reset();  // joins the worker threads
  }

  void startRun(std::vector<int> playList = {}) {
    auto task = controller->createPlayer();
    controller->setDevice("low", 100);
    controller->ready(std::move(playList));
    ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::ready; }));
  }

  // The first device list that a listing worker publishes.
  std::vector<AudioDeviceInfo> listDevices() {
    std::vector<std::vector<AudioDeviceInfo>> lists;
    auto subscription = controller->playerDeviceListStateSubject().listen(
        [&](const std::vector<AudioDeviceInfo>& list) { lists.push_back(list); });
    auto task = controller->createPlayer();
    controller->getDevice();
    EXPECT_TRUE(CoreApplication::processUntil([&] { return !lists.empty(); }));
    return lists.empty() ? std::vector<AudioDeviceInfo>{} : lists.front();
  }

  // A run of one chunk without a play list, until its worker has wound down.
  void playOneChunk(unsigned seed) {
    startRun();
    controller->play(pattern(9600, seed), -1, BlockChunk::last);
    ASSERT_TRUE(
        CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::completed; }));
    ASSERT_TRUE(CoreApplication::processUntil(runWoundDown));
  }

  std::filesystem::path libraryPath = TAVRIN_FAKE_PORTAUDIO;
  QtClock clock;
  test::RecordingLog log;
  int unavailableCalls = 0;
  std::unique_ptr<AudioPlayerController> controller;
  Subscription playingSubscription;
  std::vector<bool> playing;
};

TEST_F(AudioWorkerThreadTest, ARunPlaysEveryChunkAndEndsByItself) {
  startRun({0});
  const auto first = pattern(48000, 1);
  const auto last = pattern(24001, 2);
  controller->play(first, 0);
  controller->play(last, 0, BlockChunk::last);
  ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::completed; }));
  std::vector<unsigned char> expected(first.begin(), first.end());
  expected.insert(expected.end(), last.begin(), last.end() - 1);
  EXPECT_EQ(fake::written(), expected);
  EXPECT_THAT(playing, ::testing::ElementsAre(true, false));
  ASSERT_TRUE(CoreApplication::processUntil(runWoundDown));
  controller.reset();
  EXPECT_EQ(fake::initializations(), 0) << "PortAudio is let go with the workers";
}

// A busy machine: the output runs dry before every write (PortAudio answers each with
// paOutputUnderflowed) and takes the audio slower than it is handed over, so the chunks of three
// blocks and the run's closing silence queue up. Every sample is played once and in order, each
// block ends where its audio ends, and the run ends by itself.
TEST_F(AudioWorkerThreadTest, AnUnderflowingSlowOutputPlaysEverySampleOnceInOrderAndTheRunEnds) {
  std::vector<std::chrono::milliseconds> positions;
  auto watchingPositions =
      controller->playerPositionSubject().listen([&](std::chrono::milliseconds at) { positions.push_back(at); });
  startRun({0, 1, 2});
  fake::setResult("Pa_WriteStream", -9980);  // paOutputUnderflowed
  fake::holdWrites(true);
  std::vector<unsigned char> expected;
  const auto handOver = [&](const std::vector<std::uint8_t>& pcm, int index, BlockChunk isEnd) {
    controller->play(pcm, index, isEnd);
    expected.insert(expected.end(), pcm.begin(), pcm.end());
  };
  for (int block = 0; block < 3; ++block) {
    const auto seed = static_cast<unsigned>(block * 3);
    handOver(pattern(48000, seed), block, BlockChunk::notLast);
    handOver(pattern(48000, seed + 1), block, BlockChunk::notLast);
    handOver(pattern(9600 * static_cast<std::size_t>(block + 1), seed + 2), block, BlockChunk::last);
  }
  handOver(std::vector<std::uint8_t>(9600, 0), -1, BlockChunk::notLast);  // the run's closing silence
  ASSERT_TRUE(CoreApplication::processUntil([] { return fake::waitingWrites() == 1; }));
  fake::holdWrites(false);

  ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::completed; }));
  EXPECT_EQ(fake::written(), expected);
  EXPECT_THAT(playing, ::testing::ElementsAre(true, false));
  const auto infos = log.messages(LogSink::Level::info);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), "Audio Player Output Underflowed"), 10);
  // Each block's position ends at its own length: 1100, 1200 and 1300 ms.
  for (const auto at : {1100, 1200, 1300}) {
    EXPECT_NE(std::find(positions.begin(), positions.end(), std::chrono::milliseconds(at)), positions.end()) << at;
  }
  EXPECT_EQ(unavailableCalls, 0);
  ASSERT_TRUE(CoreApplication::processUntil(runWoundDown));
}

// Guards the fault where stop ended the worker without closing the stream or terminating
// PortAudio, so the device stayed busy.
TEST_F(AudioWorkerThreadTest, StopFinishesTheWriteInProgressThenClosesAndTerminatesWithoutTheUiWaiting) {
  startRun();
  fake::holdWrites(true);
  controller->play(pattern(9600, 3), -1);
  controller->play(pattern(9600, 4), -1);
  ASSERT_TRUE(CoreApplication::processUntil([] { return fake::waitingWrites() == 1; }));

  controller->stop();
  EXPECT_EQ(fake::waitingWrites(), 1);  // stop returned while PortAudio still held the write
  EXPECT_EQ(controller->playerState(), AudioPlayerState::stop);
  EXPECT_EQ(fake::openStreams(), 1);

  fake::holdWrites(false);
  ASSERT_TRUE(CoreApplication::processUntil(runWoundDown));
  const auto calls = fake::calls();
  const auto done = indexOf(calls, "Pa_WriteStream done");
  const auto close = indexOf(calls, "Pa_CloseStream");
  const auto terminate = indexOf(calls, "Pa_Terminate");
  EXPECT_LT(done, close);
  EXPECT_LT(close, terminate);
  const auto first = pattern(9600, 3);
  EXPECT_EQ(fake::written(), std::vector<unsigned char>(first.begin(), first.end())) << "the queued chunk is dropped";
}

TEST_F(AudioWorkerThreadTest, TheNextWorkerWaitsUntilThePreviousOneHasLeftTheDevice) {
  startRun();
  fake::holdWrites(true);
  controller->play(pattern(9600, 5), -1);
  ASSERT_TRUE(CoreApplication::processUntil([] { return fake::waitingWrites() == 1; }));
  controller->stop();

  auto task = controller->createPlayer();
  controller->setDevice("low", 100);
  controller->ready();
  // The first worker's and the one kept for later runs; the second worker is held back.
  EXPECT_EQ(indexOf(fake::calls(), "Pa_Initialize", 2), -1);

  fake::holdWrites(false);
  ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::ready; }));
  const auto calls = fake::calls();
  EXPECT_LT(indexOf(calls, "Pa_CloseStream"), indexOf(calls, "Pa_Initialize", 2));
  EXPECT_LT(indexOf(calls, "Pa_Terminate"), indexOf(calls, "Pa_Initialize", 2));
  EXPECT_EQ(unavailableCalls, 0);
}

// Guards the fault where a new worker waited without a limit for a previous one stuck in a native
// call, so every later run hung.
TEST_F(AudioWorkerThreadTest, ARunWhosePredecessorDoesNotShutDownInTimeFailsAndTheNextOnePlays) {
  playingSubscription.reset();
  controller = std::make_unique<AudioPlayerController>(
      [this] { ++unavailableCalls; }, log, clock,
      std::make_unique<IsolateAudioWorkerStarter>(std::chrono::milliseconds(100)), [this] { return libraryPath; },
      [](int) {});
  startRun();
  fake::holdWrites(true);
  controller->play(pattern(9600, 5), -1);
  ASSERT_TRUE(CoreApplication::processUntil([] { return fake::waitingWrites() == 1; }));
  controller->stop();

  auto second = controller->createPlayer();
  controller->setDevice("low", 100);
  controller->ready();
  const std::string reason =
      "Audio Player worker ended without a reply: Exception occurred in portAudioHandler: the previous audio worker "
      "has not shut down within 100 ms.";
  ASSERT_TRUE(CoreApplication::processUntil([&] { return log.has(LogSink::Level::error, reason); }));
  EXPECT_NE(controller->playerState(), AudioPlayerState::ready);
  EXPECT_EQ(indexOf(fake::calls(), "Pa_Initialize", 2), -1);

  // Once the first has wound down, a run plays again.
  fake::holdWrites(false);
  ASSERT_TRUE(CoreApplication::processUntil(runWoundDown));
  auto third = controller->createPlayer();
  controller->setDevice("low", 100);
  controller->ready();
  ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::ready; }));
  const auto calls = fake::calls();
  EXPECT_LT(indexOf(calls, "Pa_Terminate"), indexOf(calls, "Pa_Initialize", 2));
}

// Guards two faults: a missing library left the run open, and it was reported as an unusable
// device (which would switch the user's saved device at every start).
TEST_F(AudioWorkerThreadTest, AMissingLibraryWindsTheRunDownAndTheNextRunPlays) {
  libraryPath = "/nonexistent/Lib/Audio/.libs/libportaudio.so";
  std::vector<std::filesystem::path> unavailableLibraries;
  auto libraries = controller->playerLibraryUnavailableSubject().listen(
      [&](const std::filesystem::path& library, const std::string&) { unavailableLibraries.push_back(library); });
  auto task = controller->createPlayer();
  controller->setDevice("low", 100);
  controller->ready();
  ASSERT_TRUE(CoreApplication::processUntil([&] { return !unavailableLibraries.empty(); }));
  EXPECT_EQ(unavailableLibraries, std::vector<std::filesystem::path>{libraryPath});
  EXPECT_EQ(unavailableCalls, 0);
  EXPECT_EQ(controller->playerState(), AudioPlayerState::completed);
  EXPECT_THAT(playing, ::testing::ElementsAre(false));
  EXPECT_TRUE(log.containsText("PortAudio library not found"));

  libraryPath = TAVRIN_FAKE_PORTAUDIO;
  startRun();
  controller->play(pattern(9600, 6), -1, BlockChunk::last);
  ASSERT_TRUE(CoreApplication::processUntil([&] { return controller->playerState() == AudioPlayerState::completed; }));
  EXPECT_EQ(fake::written().size(), 9600u);
}

TEST_F(AudioWorkerThreadTest, ListsDevicesThroughAWorkerOfItsOwn) {
  fake::addDevice({.name = "USB", .maxOutputChannels = 1});
  const std::vector<AudioDeviceInfo> list = listDevices();
  EXPECT_EQ(list, (std::vector<AudioDeviceInfo>{AudioDeviceInfo(0, "Speakers", 2, 48000.0, "ALSA"),
                                                AudioDeviceInfo(1, "USB", 1, 48000.0, "ALSA")}));
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(controller->defaultDevice(), list.front());
  EXPECT_FALSE(controller->hasWorker());
}

// PortAudio stays initialised from one run to the next, so the next run's worker does not load and
// start it again; a listing, which must see the devices as they are now, starts it afresh and lets
// it go.
TEST_F(AudioWorkerThreadTest, RunsShareOnePortAudioStartAndAListingStartsItAfresh) {
  playOneChunk(1);
  playOneChunk(2);
  const auto runs = fake::calls();
  // Two runs, each with its own initialisation, plus the one kept between them.
  EXPECT_EQ(std::count(runs.begin(), runs.end(), "Pa_Initialize"), 3);
  EXPECT_EQ(std::count(runs.begin(), runs.end(), "Pa_Terminate"), 2);

  EXPECT_FALSE(listDevices().empty());
  ASSERT_TRUE(CoreApplication::processUntil([] { return fake::initializations() == 0; }));
  const auto all = fake::calls();
  const std::vector<std::string> listing(all.begin() + static_cast<std::ptrdiff_t>(runs.size()), all.end());
  ASSERT_GE(listing.size(), 5u);
  // Both initialisations are balanced before PortAudio starts again and counts the devices.
  EXPECT_THAT(
      std::vector<std::string>(listing.begin(), listing.begin() + 5),
      ::testing::ElementsAre("Pa_Initialize", "Pa_Terminate", "Pa_Terminate", "Pa_Initialize", "Pa_GetDeviceCount"));
}

TEST_F(AudioWorkerThreadTest, AFailedDeviceLetsTheKeptPortAudioGo) {
  playOneChunk(7);

  fake::setDefaultOutputDevice(-1);  // the device is gone
  auto task = controller->createPlayer();
  controller->setDevice("low", 100);
  ASSERT_TRUE(CoreApplication::processUntil([&] { return unavailableCalls == 1; }));
  ASSERT_TRUE(CoreApplication::processUntil([] { return fake::initializations() == 0; }));
}

}  // namespace
}  // namespace tavrin
