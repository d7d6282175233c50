/*
 * Drives an AudioPlayerController step by step: a scripted worker records the commands it is sent,
 * and the test plays PortAudio by passing back PortAudioResult replies. A run goes from
 * createPlayer through setDevice and ready to the "start" reply, then play hands over PCM chunks
 * whose "write" replies move the run along to "terminate". A listing run instead asks for the
 * devices and closes its worker with the answer. Time moves when a test advances the manual clock,
 * so position ticks and the delayed end of a run are exact. The fixture's subscriptions collect
 * what the controller publishes, and the tests compare those lists, the log and the worker's
 * commands.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "audio/audio_player_controller.h"
#include "audio/scripted_audio_worker.h"
#include "support/manual_clock.h"
#include "support/recording_log.h"

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using test::ScriptedAudioWorker;
using Level = LogSink::Level;
using ::testing::ElementsAre;
// A command as the log shows it: its name, then its arguments as text.
using TextForm = std::vector<std::string>;

// Shared setup of the tests here. The constructor body attaches the listeners, by which time every
// member the lambdas write to exists. The callbacks given to the controller record into
// unavailableCalls and focus.
class AudioPlayerControllerTest : public ::testing::Test {
 protected:
  AudioPlayerControllerTest()
      : controller([this] { ++unavailableCalls; }, log, clock,
                   std::make_unique<test::ScriptedAudioWorkerStarter>(workers),
                   [] { return std::filesystem::path("/lib/Audio/.libs/libportaudio.so"); },
                   [this](int index) { focus.push_back(index); }) {
    subscriptions.push_back(
        controller.playerPositionSubject().listen([this](milliseconds ms) { positions.push_back(ms); }));
    subscriptions.push_back(
        controller.playerDurationSubject().listen([this](milliseconds ms) { durations.push_back(ms); }));
    subscriptions.push_back(controller.playerPlayingStateSubject().listen([this](bool on) { playing.push_back(on); }));
    subscriptions.push_back(controller.playerDeviceListStateSubject().listen(
        [this](const std::vector<AudioDeviceInfo>& list) { deviceLists.push_back(list); }));
    subscriptions.push_back(
        controller.playerStateChanged().listen([this](AudioPlayerState s) { states.push_back(s); }));
  }

  // The newest worker; older ones stay in the list. Needs a createPlayer first, as back() on an
  // empty vector is undefined.
  ScriptedAudioWorker& worker() { return *workers.back(); }

  // Drops the returned task at once: the scripted worker is there as soon as the call returns, so
  // nothing has to be waited for.
  void createPlayer() { auto task = controller.createPlayer(); }

  // A run on the default device up to the "start" reply.
  void startRun(std::vector<int> playList = {}) {
    // The order matters: the device reply comes before "start" so that the run has its latency.
    // That reply carries 12, which replaces the 100 asked for, so runs begun here have a latency
    // of 12 ms. The state after the "start" reply is ready, not playing, as no chunk has been
    // handed over.
    createPlayer();
    controller.setDevice("low", 100);
    worker().reply(PortAudioResult("init", 0));
    worker().reply(PortAudioResult("setDefaultDevice", 0, 0, 12));
    controller.ready(std::move(playList));
    worker().reply(PortAudioResult("start", 0));
  }

  // Chunk lengths in the tests rest on 96 bytes per millisecond: 48000 bytes are 500 ms and 9600
  // bytes are 100 ms. The bytes are non-zero so that the audio is not silence.
  static std::vector<std::uint8_t> pcm(std::size_t bytes) { return std::vector<std::uint8_t>(bytes, 1); }

  test::ManualClock clock;
  test::RecordingLog log;
  // Shared ownership keeps a worker alive after the controller has let it go, so a test can still
  // read its closed flag or send a late reply through it.
  std::vector<std::shared_ptr<ScriptedAudioWorker>> workers;
  std::vector<int> focus;
  int unavailableCalls = 0;
  // Declared after the clock, log and lists its constructor is given, because members are
  // initialised in declaration order and destroyed in reverse.
  AudioPlayerController controller;

  // Declared after the controller, so the subscriptions end before the subjects they listen to are
  // destroyed.
  std::vector<Subscription> subscriptions;
  // These lists keep each published value in order. Tests clear one midway to see what a single
  // step adds.
  std::vector<milliseconds> positions;
  std::vector<milliseconds> durations;
  std::vector<bool> playing;
  std::vector<std::vector<AudioDeviceInfo>> deviceLists;
  std::vector<AudioPlayerState> states;
};

TEST_F(AudioPlayerControllerTest, CreatePlayerStartsAWorkerAndSendsInit) {
  EXPECT_EQ(controller.playerState(), AudioPlayerState::idle);
  createPlayer();
  ASSERT_EQ(workers.size(), 1u);
  // The path is what the library callback passed to the constructor returns, so it is the
  // controller that looks it up and the worker that receives it.
  EXPECT_THAT(worker().commandTexts(), ElementsAre(TextForm{"init", "/lib/Audio/.libs/libportaudio.so"}));
  EXPECT_TRUE(log.has(Level::info, "Audio Player Initializing..."));
  worker().reply(PortAudioResult("init", 0));
  EXPECT_TRUE(log.has(Level::info, "Audio Player Initialized"));
  EXPECT_TRUE(log.has(Level::debug, "Isolate Result:\n    Name: init\n    Result: 0"));
}

TEST_F(AudioPlayerControllerTest, ListsDevicesAssignsTheDefaultAndClosesTheListingWorker) {
  createPlayer();
  controller.getDevice();
  EXPECT_THAT(worker().commandNames(), ElementsAre("init", "getDeviceList"));
  const std::vector<AudioDeviceInfo> devices{AudioDeviceInfo(0, "Speakers", 2, 48000.0, "ALSA"),
                                             AudioDeviceInfo(3, "USB", 1, 44100.0, "ALSA")};
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const auto& device : devices) array.push_back(device.toJson());
  // The 3 is the default device's own index, not its place in the list: it matches the USB entry,
  // which is devices[1]. The list itself travels as JSON text.
  worker().reply(PortAudioResult("getDeviceList", 0, 3, -1, array.dump()));
  EXPECT_THAT(deviceLists, ElementsAre(devices));
  EXPECT_EQ(controller.deviceList(), devices);
  EXPECT_EQ(controller.defaultDevice(), devices[1]);
  EXPECT_TRUE(log.has(Level::info, "Name: USB"));
  EXPECT_TRUE(log.has(Level::info, "Assigned a default device :\n    Name: USB"));
  // A listing worker serves one request, so its reply ends it without a "terminate" command.
  EXPECT_TRUE(worker().closed);
  EXPECT_FALSE(controller.hasWorker());

  // A default index that is not listed keeps the earlier default but still publishes.
  createPlayer();
  // The second listing names default 7 in an empty list. The list is replaced by the empty one,
  // while the default stays the USB device found before.
  controller.getDevice();
  worker().reply(PortAudioResult("getDeviceList", 0, 7, -1, "[]"));
  EXPECT_EQ(deviceLists.size(), 2u);
  EXPECT_TRUE(controller.deviceList().empty());
  EXPECT_EQ(controller.defaultDevice(), devices[1]);
  EXPECT_TRUE(worker().closed);
}

TEST_F(AudioPlayerControllerTest, FailedListingLogsAndClosesTheWorker) {
  createPlayer();
  controller.getDevice();
  // On an error code there is no list to publish, not even an empty one, so listeners keep what
  // they had.
  worker().reply(PortAudioResult("getDeviceList", -9999));
  EXPECT_TRUE(deviceLists.empty());
  EXPECT_TRUE(log.has(Level::warning, "Audio Player Found Not Available Device, Error Code : -9999"));
  EXPECT_TRUE(worker().closed);
}

// One saved setting and the command it must lead to. The expected text holds the command name,
// then for "setDevice" the index and name, then the mode and latency.
struct DeviceChoiceCase {
  bool useDefaultDevice;
  // Empty when the user has chosen no device; the controller then falls back to the default device
  // even if useDefaultDevice is false.
  std::optional<AudioDeviceInfo> selected;
  std::string mode;
  int latency;
  TextForm expected;
};

class DeviceChoiceTest : public AudioPlayerControllerTest, public ::testing::WithParamInterface<DeviceChoiceCase> {};

TEST_P(DeviceChoiceTest, SendsTheDeviceCommand) {
  const auto& param = GetParam();
  createPlayer();
  // The choice is read when setDevice is called, so the flag and the selection have to be set
  // before it.
  controller.setUseDefaultDevice(param.useDefaultDevice);
  controller.setSelectedDevice(param.selected);
  controller.setDevice(param.mode, param.latency);
  EXPECT_EQ(worker().commandTexts().back(), param.expected);
  EXPECT_EQ(controller.playerState(), AudioPlayerState::idle);
  EXPECT_TRUE(states.empty());  // not published
}

// "setDevice" needs the flag off and a usable selection. The Japanese name means "unknown speaker
// device" and counts as no selection although it has an index. Latency is held to 1 to 5000: 0
// becomes 1 and 9000 becomes 5000.
INSTANTIATE_TEST_SUITE_P(
    Choices, DeviceChoiceTest,
    ::testing::Values(
        DeviceChoiceCase{true, AudioDeviceInfo(2, "USB"), "low", 100, {"setDefaultDevice", "low", "100"}},
        DeviceChoiceCase{false, AudioDeviceInfo(2, "USB"), "any", 40, {"setDevice", "2", "USB", "any", "40"}},
        DeviceChoiceCase{false, std::nullopt, "high", 100, {"setDefaultDevice", "high", "100"}},
        DeviceChoiceCase{
            false, AudioDeviceInfo(2, "不明なスピーカーデバイス"), "low", 100, {"setDefaultDevice", "low", "100"}},
        // A saved latency the worker cannot take is bounded, not sent to end the worker.
        DeviceChoiceCase{true, std::nullopt, "any", 0, {"setDefaultDevice", "any", "1"}},
        DeviceChoiceCase{false, AudioDeviceInfo(1, "A"), "any", 9000, {"setDevice", "1", "A", "any", "5000"}}));

TEST_F(AudioPlayerControllerTest, SetDeviceLogsTheChoice) {
  createPlayer();
  controller.setUseDefaultDevice(false);
  controller.setSelectedDevice(AudioDeviceInfo(2, "USB"));
  controller.setDevice("any", 40);
  EXPECT_TRUE(log.has(Level::info, "Audio Player setDevice, \"USB\"\nlatencyMode: any\nlatencyValue: 40"));
}

TEST_F(AudioPlayerControllerTest, TakesTheLatencyOfTheDeviceReply) {
  createPlayer();
  // In a device reply the second number tells whether the selected device was found (0) or
  // replaced (1), and the last is the latency. Here 40 is taken over as it stands.
  worker().reply(PortAudioResult("setDevice", 0, 0, 40));
  EXPECT_EQ(controller.latencyDelayMilliseconds(), 40);
  EXPECT_TRUE(log.has(Level::info, "Audio Player set Device with Latency 40"));
  // The default device stood in for a missing one: warn, keep the latency.
  worker().reply(PortAudioResult("setDevice", 0, 1, 12));
  EXPECT_EQ(controller.latencyDelayMilliseconds(), 40);
  EXPECT_TRUE(log.has(Level::warning,
                      "Audio Player set Device Warning :\n    The selected device was not found. Switch to default "
                      "device..."));
  // A latency of 0 is illegal and sets the value to 100 rather than keeping the earlier 40. The
  // device itself opened, so it is not reported as unavailable.
  worker().reply(PortAudioResult("setDefaultDevice", 0, 0, 0));
  EXPECT_EQ(controller.latencyDelayMilliseconds(), 100);
  EXPECT_TRUE(log.has(Level::error, "Audio Player set Device Err :\n    illegal latency value: 0"));
  EXPECT_EQ(unavailableCalls, 0);
}

TEST_F(AudioPlayerControllerTest, DeviceFailureWindsTheRunDown) {
  // Both commands must fail in the same way. The second pass also shows that a new run can begin
  // from the completed state the first one left.
  for (const char* name : {"setDevice", "setDefaultDevice"}) {
    createPlayer();
    controller.setDevice("low", 100);
    worker().reply(PortAudioResult(name, -1));
    EXPECT_TRUE(worker().closed) << name;
  }
  EXPECT_EQ(unavailableCalls, 2);
  // A false is published for each failed run although neither had published true, so a listener
  // that waits for the end of playback is released.
  EXPECT_THAT(playing, ElementsAre(false, false));
  EXPECT_EQ(controller.playerState(), AudioPlayerState::completed);
  EXPECT_TRUE(log.has(Level::error, "Audio Player set Device Error : -1"));
  EXPECT_TRUE(log.has(Level::error, "Audio Player set Default Device Error : -1"));
}

TEST_F(AudioPlayerControllerTest, PositionFollowsTheClockButNeverPassesTheAudioHandedOver) {
  startRun({4});
  EXPECT_THAT(playing, ElementsAre(true));
  EXPECT_EQ(controller.playerState(), AudioPlayerState::ready);
  // The first chunk after "start" begins the block: focus moves to index 4, the duration is reset
  // to 0 and the state becomes playing.
  controller.play(pcm(48000), 4);
  EXPECT_THAT(focus, ElementsAre(4));
  EXPECT_THAT(durations, ElementsAre(0ms));
  EXPECT_EQ(controller.playerState(), AudioPlayerState::playing);
  controller.play(pcm(48000), 4);
  controller.play(pcm(48000), 4);
  controller.play(pcm(24000), 4, BlockChunk::last);
  // Three chunks of 500 ms and one of 250 ms add up to 1750 ms. Written audio and block length
  // agree once the last chunk is in.
  EXPECT_EQ(controller.writtenMilliseconds().at(4), 1750);
  EXPECT_EQ(controller.blockMilliseconds().at(4), 1750);
  EXPECT_EQ(worker().commandTexts().back(),
            (TextForm{"write", QByteArray(24000, '\x01').toBase64().toStdString(), "4", "true"}));

  // The position ticks every 10 ms, so 30 ms give three values.
  clock.advance(30ms);
  EXPECT_THAT(positions, ElementsAre(10ms, 20ms, 30ms));
  // The clock now stands 2030 ms after the start, but the position is held at the 1750 ms handed
  // over.
  clock.advance(2000ms);
  EXPECT_EQ(positions.back(), 1750ms);
  EXPECT_LE(*std::max_element(positions.begin(), positions.end()), 1750ms);

  // The last argument tells whether the written chunk closed its block. With 0 the block goes on;
  // the 1 in the next reply ends it.
  worker().reply(PortAudioResult("write", 0, 4, 0));
  positions.clear();
  // The end of the block publishes the final position and duration once and stops the ticks. Block
  // 4 was the last in the play list, so "terminate" is sent.
  worker().reply(PortAudioResult("write", 0, 4, 1));
  EXPECT_THAT(positions, ElementsAre(1750ms));
  EXPECT_EQ(durations.back(), 1750ms);
  clock.advance(100ms);
  EXPECT_THAT(positions, ElementsAre(1750ms));  // the timer stopped
  EXPECT_EQ(worker().commandTexts().back(), TextForm{"terminate"});
  EXPECT_TRUE(log.has(Level::info, "Audio Player Play End"));

  // The run is completed by the reply, not by sending the command: until it arrives the worker
  // stays open and no false has been published.
  worker().reply(PortAudioResult("terminate", 0));
  EXPECT_EQ(controller.playerState(), AudioPlayerState::completed);
  EXPECT_THAT(playing, ElementsAre(true, false));
  EXPECT_TRUE(worker().closed);
  EXPECT_TRUE(log.has(Level::info, "Audio Player Terminate"));
}

TEST_F(AudioPlayerControllerTest, WriteReplyPublishesTheDurationOnceTheBlockIsComplete) {
  startRun({1});
  controller.play(pcm(48000), 1);
  // The block's last chunk has not been handed over yet, so its length is unknown and the duration
  // stays 0.
  worker().reply(PortAudioResult("write", 0, 1, 0));
  EXPECT_THAT(durations, ElementsAre(0ms));
  controller.play(pcm(9600), 1, BlockChunk::last);
  // This reply has no end flag either, yet the length is now known: 500 ms plus 100 ms gives the
  // 600 ms published.
  worker().reply(PortAudioResult("write", 0, 1, 0));
  EXPECT_THAT(durations, ElementsAre(0ms, 600ms));
}

TEST_F(AudioPlayerControllerTest, PlayListMovesToTheNextBlockWhoseAudioHasArrived) {
  startRun({2, 5});
  controller.play(pcm(9600), 2, BlockChunk::last);
  controller.play(pcm(9600), 5);
  focus.clear();
  durations.clear();
  // Block 2 has ended and block 5 already has audio, so focus, duration and position start over
  // for it at once, without another chunk being needed.
  worker().reply(PortAudioResult("write", 0, 2, 1));
  EXPECT_THAT(focus, ElementsAre(5));
  EXPECT_EQ(durations.back(), 0ms);
  positions.clear();
  clock.advance(20ms);
  EXPECT_THAT(positions, ElementsAre(10ms, 20ms));  // timed from block 5's start
  controller.play(pcm(9600), 5, BlockChunk::last);
  // Block 5 is the last entry, so its end leads to "terminate" instead of another block.
  worker().reply(PortAudioResult("write", 0, 5, 1));
  EXPECT_EQ(worker().commandTexts().back(), TextForm{"terminate"});
}

TEST_F(AudioPlayerControllerTest, PlayListWaitsInReadyWhenTheNextBlockHasNoAudioYet) {
  startRun({2, 5});
  controller.play(pcm(9600), 2, BlockChunk::last);
  focus.clear();
  // The next block has no audio, so the controller goes back to ready and stops the ticks;
  // otherwise the position would run on during the gap.
  worker().reply(PortAudioResult("write", 0, 2, 1));
  EXPECT_EQ(controller.playerState(), AudioPlayerState::ready);
  EXPECT_TRUE(focus.empty());
  positions.clear();
  clock.advance(50ms);
  EXPECT_TRUE(positions.empty());
  // The late chunk starts block 5, and its position counts from this moment, not from the 50 ms
  // spent waiting.
  controller.play(pcm(9600), 5);
  EXPECT_THAT(focus, ElementsAre(5));
  clock.advance(10ms);
  EXPECT_THAT(positions, ElementsAre(10ms));
}

// Chunks handed over before the stream has started do not move the position; the block starts
// playing with the "start" reply. Guards the fault where only a later chunk started the position,
// so a block handed over whole before that reply showed 00:00.00 until its end.
TEST_F(AudioPlayerControllerTest, ChunksBeforeTheStartReplyStartTheTimerWithTheStream) {
  createPlayer();
  controller.setDevice("low", 100);
  // startRun is not used here because the chunks have to arrive before the "start" reply.
  controller.ready({3});
  controller.play(pcm(9600), 3);
  controller.play(pcm(9600), 3, BlockChunk::last);
  clock.advance(50ms);
  EXPECT_TRUE(positions.empty());
  EXPECT_TRUE(focus.empty());
  worker().reply(PortAudioResult("start", 0));
  EXPECT_THAT(focus, ElementsAre(3));
  EXPECT_THAT(durations, ElementsAre(0ms));
  EXPECT_EQ(controller.playerState(), AudioPlayerState::playing);
  clock.advance(10ms);
  EXPECT_THAT(positions, ElementsAre(10ms));
  // With both chunks in, the block is 200 ms long, so its end publishes 200 ms although the clock
  // has ticked just once since "start".
  worker().reply(PortAudioResult("write", 0, 3, 0));
  worker().reply(PortAudioResult("write", 0, 3, 1));
  EXPECT_EQ(positions.back(), 200ms);
  EXPECT_EQ(worker().commandTexts().back(), TextForm{"terminate"});
}

// Without a chunk before the "start" reply, the first chunk after it starts the block.
TEST_F(AudioPlayerControllerTest, TheFirstChunkAfterTheStartReplyStartsTheTimer) {
  startRun({3});
  EXPECT_TRUE(focus.empty());
  controller.play(pcm(9600), 3);
  EXPECT_THAT(focus, ElementsAre(3));
  EXPECT_THAT(durations, ElementsAre(0ms));
  clock.advance(10ms);
  EXPECT_THAT(positions, ElementsAre(10ms));
}

TEST_F(AudioPlayerControllerTest, WithoutAPlayListTheRunEndsTheLatencyAfterTheLastChunk) {
  startRun();
  EXPECT_EQ(controller.latencyDelayMilliseconds(), 12);
  // 95 bytes are less than a millisecond. With the 9600 after them the total is still 100 ms, as
  // the part of a millisecond is dropped.
  controller.play(pcm(95), -1);
  controller.play(pcm(9600), -1, BlockChunk::last);
  EXPECT_EQ(controller.writtenMilliseconds().at(-1), 100);
  worker().reply(PortAudioResult("write", 0, -1, 1));
  // With no play list the end waits out the latency of 12 ms, so audio still in the device is
  // heard: at 11 ms nothing is sent, one more millisecond brings "terminate".
  clock.advance(11ms);
  EXPECT_NE(worker().commandTexts().back(), TextForm{"terminate"});
  clock.advance(1ms);
  EXPECT_EQ(worker().commandTexts().back(), TextForm{"terminate"});
  // Index -1 belongs to no block of a play list, so neither position nor duration is published for
  // it.
  EXPECT_TRUE(positions.empty());
  EXPECT_TRUE(durations.empty());
}

TEST_F(AudioPlayerControllerTest, WriteFailureEndsTheRunAndUnderflowDoesNot) {
  startRun();
  controller.play(pcm(9600), -1);
  // -9980 is paOutputUnderflowed, which is logged and otherwise treated as a success. The -9999
  // below is a real failure and closes the worker without a "terminate".
  worker().reply(PortAudioResult("write", -9980, -1, 0));
  EXPECT_TRUE(log.has(Level::info, "Audio Player Output Underflowed"));
  EXPECT_FALSE(worker().closed);
  worker().reply(PortAudioResult("write", -9999, -1, 0));
  EXPECT_TRUE(log.has(Level::error, "Audio Player Playing Error -9999"));
  EXPECT_TRUE(worker().closed);
  EXPECT_EQ(controller.playerState(), AudioPlayerState::completed);
  EXPECT_THAT(playing, ElementsAre(true, false));
}

// An underflow only means PortAudio ran dry before this chunk; the chunk was taken. Treating
// the last chunk's underflow as nothing left the run open for good.
TEST_F(AudioPlayerControllerTest, UnderflowOnTheLastChunkStillEndsTheBlock) {
  startRun({7});
  controller.play(pcm(9600), 7, BlockChunk::last);
  worker().reply(PortAudioResult("write", -9980, 7, 1));
  EXPECT_EQ(worker().commandTexts().back(), TextForm{"terminate"});
}

TEST_F(AudioPlayerControllerTest, TerminateReplies) {
  startRun();
  // Whatever code "terminate" comes back with, the run is over. -1 is merely a warning that
  // PortAudio was already terminated, while -9999 is logged as an error.
  worker().reply(PortAudioResult("terminate", -1));
  EXPECT_TRUE(log.has(Level::warning, "Audio Player Already Terminated So Not Call"));
  EXPECT_EQ(controller.playerState(), AudioPlayerState::completed);

  startRun();
  worker().reply(PortAudioResult("terminate", -9999));
  EXPECT_TRUE(log.has(Level::error, "Audio Player terminate Error -9999"));
  EXPECT_TRUE(worker().closed);
  EXPECT_EQ(controller.playerState(), AudioPlayerState::completed);
}

TEST_F(AudioPlayerControllerTest, OtherRepliesAreLogged) {
  startRun();
  // None of these replies closes the worker. The "stop" reply is the one that publishes playing as
  // false.
  worker().reply(PortAudioResult("init", -9999));
  EXPECT_TRUE(log.has(Level::error, "Audio Player Initialize Error -9999"));
  worker().reply(PortAudioResult("unknown", -1));
  EXPECT_TRUE(log.has(Level::error, "Audio Player Unknown Error -1"));
  worker().reply(PortAudioResult("stop", 0));
  EXPECT_TRUE(log.has(Level::info, "Audio Player Stop"));
  EXPECT_THAT(playing, ElementsAre(true, false));
  EXPECT_FALSE(worker().closed);
}

// In the order a run passes through them. The test compares phases with >=, and phaseName uses the
// value as an index, so a new phase must go in its proper place in both.
enum class Phase { beforeDevice, idleAfterSetDevice, ready, playing, completed };

class StopTest : public AudioPlayerControllerTest, public ::testing::WithParamInterface<Phase> {};

// Guards the fault where stop did nothing while the player was idle, so the later "start" reply
// made it playing after the user had stopped.
TEST_P(StopTest, StopClosesTheRunsWorkerInEveryState) {
  createPlayer();
  const Phase phase = GetParam();
  if (phase != Phase::beforeDevice) controller.setDevice("low", 100);
  // From ready on, each phase builds on the one before: playing adds a chunk, and completed adds
  // the "terminate" reply, after which the worker is already closed when stop is called.
  if (phase >= Phase::ready) {
    controller.ready();
    worker().reply(PortAudioResult("start", 0));
  }
  if (phase >= Phase::playing) controller.play(pcm(9600), 1);
  if (phase == Phase::completed) worker().reply(PortAudioResult("terminate", 0));
  // Counted before stop, since reaching the phase may already have published values.
  const auto playingBefore = playing.size();
  // In the other phases nothing is being played, so stop still closes the worker but publishes no
  // false and leaves the state alone; a completed run stays completed.
  const bool wasActive = phase == Phase::ready || phase == Phase::playing;

  controller.stop();
  EXPECT_TRUE(worker().closed);
  EXPECT_FALSE(controller.hasWorker());
  EXPECT_EQ(playing.size() - playingBefore, wasActive ? 1u : 0u);
  if (wasActive) {
    EXPECT_EQ(playing.back(), false);
  }
  EXPECT_EQ(controller.playerState() == AudioPlayerState::stop, wasActive);

  // Replies the old worker still had on the way change nothing.
  const auto stateBefore = controller.playerState();
  // The failed device reply is the telling one: accepted from a live worker it would raise
  // unavailableCalls, so a count of 0 shows that the closed worker is no longer heard.
  const auto playingAfterStop = playing.size();
  worker().reply(PortAudioResult("start", 0));
  worker().reply(PortAudioResult("write", 0, 1, 1));
  worker().reply(PortAudioResult("setDefaultDevice", -1));
  EXPECT_EQ(controller.playerState(), stateBefore);
  EXPECT_EQ(playing.size(), playingAfterStop);
  EXPECT_EQ(unavailableCalls, 0);

  // A chunk that arrives after the stop neither plays nor makes the player "playing".
  controller.play(pcm(9600), 1);
  EXPECT_EQ(controller.playerState(), stateBefore);
}

// Gives each case a readable name in place of a number. Test names must be unique and limited to
// letters, digits and underscores.
std::string phaseName(const ::testing::TestParamInfo<Phase>& info) {
  static const char* const names[] = {"beforeDevice", "idleAfterSetDevice", "ready", "playing", "completed"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Phases, StopTest,
                         ::testing::Values(Phase::beforeDevice, Phase::idleAfterSetDevice, Phase::ready, Phase::playing,
                                           Phase::completed),
                         phaseName);

TEST_F(AudioPlayerControllerTest, StopCancelsThePendingEndOfARun) {
  startRun();
  controller.play(pcm(9600), -1, BlockChunk::last);
  // This schedules "terminate" for 12 ms later, and stop comes before the clock has moved.
  worker().reply(PortAudioResult("write", 0, -1, 1));
  controller.stop();
  startRun();
  clock.advance(1000ms);
  // The first run's delayed terminate must not reach the second run's worker.
  EXPECT_NE(worker().commandTexts().back(), TextForm{"terminate"});
  EXPECT_EQ(controller.playerState(), AudioPlayerState::ready);
}

// Guards the fault where the device-list reply closed whichever worker was current.
TEST_F(AudioPlayerControllerTest, EachReplyClosesOnlyItsOwnWorker) {
  createPlayer();
  controller.getDevice();
  // Kept by hand because worker() will return the run's worker after the next createPlayer.
  auto listing = workers.back();
  startRun();
  auto run = workers.back();
  listing->reply(PortAudioResult("getDeviceList", 0, 0, -1, "[]"));
  EXPECT_EQ(deviceLists.size(), 1u);
  EXPECT_TRUE(listing->closed);
  EXPECT_FALSE(run->closed);
  EXPECT_TRUE(controller.hasWorker());
  // The chunk must reach the run's worker even though the listing worker's reply came last.
  controller.play(pcm(9600), -1);
  EXPECT_EQ(run->commandNames().back(), "write");
}

// Unlike a listing worker, which may live beside a run, an earlier run's worker has to give way,
// as two runs must not play at once.
TEST_F(AudioPlayerControllerTest, ANewRunClosesARunWorkerLeftOpen) {
  startRun();
  auto first = workers.back();
  startRun();
  EXPECT_TRUE(first->closed);
  EXPECT_FALSE(workers.back()->closed);
}

// Guards the fault where a worker that ended without a reply (missing library, bad latency)
// left the run open and blocked all later playback.
TEST_F(AudioPlayerControllerTest, AWorkerThatEndsWithoutAReplyWindsTheRunDown) {
  startRun();
  controller.play(pcm(9600), -1);
  // The worker reports an error and ends, so no "terminate" reply will follow. The controller
  // itself has to close the run and report it once through the unavailable callback.
  worker().fail("PortAudio library not found: /x");
  EXPECT_TRUE(worker().closed);
  EXPECT_FALSE(controller.hasWorker());
  EXPECT_EQ(controller.playerState(), AudioPlayerState::completed);
  EXPECT_THAT(playing, ElementsAre(true, false));
  EXPECT_EQ(unavailableCalls, 1);
  EXPECT_TRUE(log.containsText("PortAudio library not found: /x"));

  startRun();
  EXPECT_EQ(controller.playerState(), AudioPlayerState::ready);
}

// The expected playing values differ: a playback run publishes one false so that its listeners see
// it end, while a listing never counted as playback and publishes nothing.
struct LibraryCase {
  const char* name;
  bool listing;
  std::vector<bool> playing;
};

class AudioPlayerLibraryTest : public AudioPlayerControllerTest, public ::testing::WithParamInterface<LibraryCase> {};

// Guards the fault where a missing or broken PortAudio library was reported as an unusable device.
TEST_P(AudioPlayerLibraryTest, AnUnusableLibraryIsReportedApartFromTheDevice) {
  // Declared before the subscription that writes to it by reference, so it outlives the listener.
  std::vector<std::pair<std::filesystem::path, std::string>> reports;
  auto subscription = controller.playerLibraryUnavailableSubject().listen(
      [&](const std::filesystem::path& library, const std::string& reason) { reports.emplace_back(library, reason); });
  createPlayer();
  if (GetParam().listing) {
    controller.getDevice();
  } else {
    controller.setDevice("low", 100);
    controller.ready();
  }
  // The code marks a library that could not be used, and the last argument carries the reason.
  // Both must reach the library subject, while the device callback stays silent.
  worker().reply(PortAudioResult("init", PortAudioResult::kLibraryUnavailable, -1, -1, "cannot open"));
  // Stops the test here if there is no report, as reports[0] is read next.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].second, "cannot open");
  EXPECT_FALSE(reports[0].first.empty());
  EXPECT_EQ(unavailableCalls, 0);
  EXPECT_TRUE(worker().closed);
  EXPECT_FALSE(controller.hasWorker());
  EXPECT_EQ(playing, GetParam().playing);
  EXPECT_TRUE(log.containsText("Audio Player library unavailable"));
}

INSTANTIATE_TEST_SUITE_P(Runs, AudioPlayerLibraryTest,
                         ::testing::Values(LibraryCase{"playbackRun", false, {false}},
                                           LibraryCase{"deviceListing", true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioPlayerControllerTest, AListingWorkerThatEndsIsDroppedQuietly) {
  createPlayer();
  controller.getDevice();
  // Nobody's playback depends on a listing, so its failure must not be reported as an unusable
  // device nor publish a playing state.
  worker().fail("boom");
  EXPECT_TRUE(worker().closed);
  EXPECT_EQ(unavailableCalls, 0);
  EXPECT_TRUE(playing.empty());
}

// Guards a run left open by a saved latency mode no stream can be opened with.
TEST_F(AudioPlayerControllerTest, AnUnknownLatencyModeWindsTheRunDown) {
  createPlayer();
  // The mode is checked before a command is sent, so the worker has seen nothing but "init", and
  // the run ends as it does for a failed device.
  controller.setDevice("medium", 100);
  EXPECT_THAT(worker().commandNames(), ElementsAre("init"));
  EXPECT_TRUE(worker().closed);
  EXPECT_FALSE(controller.hasWorker());
  EXPECT_EQ(controller.playerState(), AudioPlayerState::completed);
  EXPECT_EQ(unavailableCalls, 1);
  EXPECT_TRUE(
      log.has(Level::error,
              "Exception occurred in portAudioHandler.setupStreamParametersPtr: latencyMode is invalid.: medium"));
}

// The chunk reaches the worker as the same samples, byte for byte, whatever their size.
TEST_F(AudioPlayerControllerTest, PlayHandsOverTheSamplesLittleEndian) {
  startRun();
  // Each pair is low byte first: 01 02 gives 0x0201, ff 7f gives 32767 and 00 80 gives -32768.
  // Seven bytes make three samples.
  controller.play({0x01, 0x02, 0xff, 0x7f, 0x00, 0x80, 0x09}, 3, BlockChunk::last);
  // std::get throws if the last command is not a write, which fails the test.
  const auto& write = std::get<AudioWriteCommand>(worker().commands.back());
  EXPECT_THAT(write.samples, ElementsAre(0x0201, 0x7fff, -0x8000));  // the odd final byte is no sample
  EXPECT_EQ(write.index, 3);
  EXPECT_TRUE(write.isEnd);
}

// The text form includes the type name and a dot before the value's name.
TEST(AudioPlayerStateTest, TextForm) {
  EXPECT_EQ(AudioPlayerStateFunc::toString(AudioPlayerState::completed), "AudioPlayerState.completed");
  EXPECT_EQ(AudioPlayerStateFunc::toString(AudioPlayerState::idle), "AudioPlayerState.idle");
}

}  // namespace
}  // namespace tavrin
