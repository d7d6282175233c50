/*
 * Drives a PortAudioWorker with commands in text form against a fake PortAudio library, and checks
 * both the result of a command and the log of PortAudio calls it caused. The usual path is init,
 * open a device, start, write; a failure on the way shuts PortAudio down, and later stream
 * commands are then answered with -1 by the worker itself. The fake's state lives outside the
 * fixture and outlives any worker, so SetUp resets it and adds two devices. The later suites share
 * a PortAudioKeeper between successive workers, which holds an initialisation of its own and so
 * carries PortAudio from one run to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "audio/fake_portaudio/fake_port_audio.h"
#include "audio/internal/port_audio_library.h"
#include "audio/internal/port_audio_worker.h"
#include "audio/port_audio_keeper.h"

namespace tavrin {
namespace {

namespace fake = fake_port_audio;
using ::testing::HasSubstr;

// Encodes PCM the way the write command carries it. Empty input gives an empty string, which the
// worker accepts as a write without frames.
std::string base64(const std::vector<unsigned char>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
      .toBase64()
      .toStdString();
}

// Bytes run 3, 10, 17, 24 and so on, wrapping at 256. Because 7 is odd the sequence repeats only
// after 256 bytes, so a lost, doubled or shifted byte shows up when the written data is compared.
std::vector<unsigned char> pattern(std::size_t size) {
  std::vector<unsigned char> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
  return bytes;
}

// Matches by prefix because log entries carry arguments after the function name. One PortAudio
// call may leave several entries: a write logs both "Pa_WriteStream frames" and "Pa_WriteStream
// done", so count writes with the longer prefix.
long countCalls(const std::string& prefix) {
  const auto calls = fake::calls();
  return std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
}

class PortAudioWorkerTest : public ::testing::Test {
 protected:
  // Runs after the worker member is built but before its first command. Tests rely on the indexes:
  // 0 is "Built-in" and the default, 1 is "USB Speaker". The high latency is left at the fake's
  // own value, 0.0464 s.
  void SetUp() override {
    fake::reset();
    fake::addDevice({.name = "Built-in"});
    fake::addDevice({.name = "USB Speaker", .defaultLowOutputLatency = 0.0116});
    fake::setDefaultOutputDevice(0);
  }

  PortAudioResult init() { return handle({"init", TAVRIN_FAKE_PORTAUDIO}); }
  // Drops the result of init, so a test that cares about it must call init itself. The "0" is a
  // placeholder: the latency value counts only in mode "any".
  PortAudioResult initAndOpenDefault() {
    init();
    return handle({"setDefaultDevice", "low", "0"});
  }

  // Commands given in their text form, as the log shows them.
  PortAudioResult handle(const std::vector<std::string>& text) {
    // Parsing and handling both happen inside this call, so an AudioWorkerError may come from
    // either one.
    return worker->handle(AudioCommandFunc::fromTextForm(text));
  }

  std::unique_ptr<PortAudioWorker> worker = std::make_unique<PortAudioWorker>();
};

TEST_F(PortAudioWorkerTest, InitAnswersPaInitializeResult) {
  EXPECT_EQ(init(), PortAudioResult("init", 0));
  // A repeated init with the same library calls Pa_Initialize again instead of answering from
  // memory, which is why the new code comes through.
  fake::setResult("Pa_Initialize", -9999);
  EXPECT_EQ(init(), PortAudioResult("init", -9999));
}

// Guards the fault where a second "init" naming another library was answered by the first one.
TEST_F(PortAudioWorkerTest, ASecondInitWithAnotherLibraryIsRefused) {
  EXPECT_EQ(init(), PortAudioResult("init", 0));
  const PortAudioResult other = handle({"init", "/elsewhere/libportaudio.so"});
  EXPECT_EQ(other.code(), -1);
  EXPECT_THAT(other.jsonStringOption(), HasSubstr("/elsewhere/libportaudio.so cannot replace it"));
  // Counted before the last init below, which does reach Pa_Initialize a second time. The refusal
  // has to come before PortAudio is touched.
  EXPECT_EQ(countCalls("Pa_Initialize"), 1);
  EXPECT_EQ(init(), PortAudioResult("init", 0)) << "the same library again is fine";
}

TEST_F(PortAudioWorkerTest, StartAndWriteBeforeAnyDeviceAreRefused) {
  init();
  EXPECT_EQ(handle({"start"}), PortAudioResult("start", -1));
  // A write result echoes the command: the number 3 comes back as the option, and "true" as the
  // final 1. The echo is there even when the write is refused.
  EXPECT_EQ(handle({"write", base64(pattern(4)), "3", "true"}), PortAudioResult("write", -1, 3, 1));
  EXPECT_EQ(handle({"stop"}), PortAudioResult("stop", -1));
  EXPECT_EQ(handle({"isActive"}), PortAudioResult("isActive", -1));
  EXPECT_EQ(countCalls("Pa_WriteStream"), 0);
}

TEST_F(PortAudioWorkerTest, SetDefaultDeviceOpensA48kMono16BitBlockingStream) {
  fake::setDefaultOutputDevice(1);
  // For setDefaultDevice the option is the index of the device used, here 1, and the last number
  // is the latency in milliseconds.
  EXPECT_EQ(initAndOpenDefault(), PortAudioResult("setDefaultDevice", 0, 1, 12));  // 11.6 ms up to 12
  // The log entry is compared as one whole string, so a change to any stream parameter fails here.
  // Without a callback PortAudio works in blocking mode, where the samples are handed over with
  // Pa_WriteStream.
  EXPECT_THAT(fake::calls(), ::testing::Contains("Pa_OpenStream device=1 channels=1 format=8 latency=0.0116 "
                                                 "rate=48000 frames=0 flags=0 input=none callback=none "
                                                 "hostInfo=none userData=none"));
  EXPECT_EQ(fake::openStreams(), 1);
}

struct LatencyCase {
  const char* mode;
  const char* value;
  int expectedLatency;
};

class LatencyTest : public PortAudioWorkerTest, public ::testing::WithParamInterface<LatencyCase> {};

// Fractions round up: the low latency of 0.0116 s is answered as 12 and the high one of 0.0464 s
// as 47. "low" and "high" take the device's own figure and ignore the value, so even "-5" passes
// there.
TEST_P(LatencyTest, ReplyCarriesTheRequestedLatencyInWholeMilliseconds) {
  init();
  const auto& param = GetParam();
  EXPECT_EQ(handle({"setDevice", "1", "USB Speaker", param.mode, param.value}),
            PortAudioResult("setDevice", 0, 0, param.expectedLatency));
}

// The "any" cases include both ends of the accepted range, 1 and 5000. Rounding up without a
// tolerance would turn the 7 into 8.
INSTANTIATE_TEST_SUITE_P(Modes, LatencyTest,
                         ::testing::Values(LatencyCase{"low", "0", 12}, LatencyCase{"high", "-5", 47},
                                           LatencyCase{"any", "1", 1}, LatencyCase{"any", "5000", 5000},
                                           // 0.007 s times 1000 is a hair above 7 in binary; must stay 7.
                                           LatencyCase{"any", "7", 7}, LatencyCase{"any", "100", 100}));

TEST_F(PortAudioWorkerTest, LatencyOutsideOneToFiveThousandEndsTheWorker) {
  init();
  // These values lie just outside the range, plus a negative one. The same worker gets them in
  // turn, and the exception leaves it able to check the next. FAIL returns from the test, so the
  // first accepted value ends the loop.
  for (const char* value : {"0", "5001", "-3"}) {
    try {
      handle({"setDevice", "1", "USB Speaker", "any", value});
      FAIL() << value;
    } catch (const AudioWorkerError& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("Exception occurred in portAudioHandler.setupStreamParametersPtr: latency is invalid.: ") +
                    value);
    }
  }
  try {
    // 100 is a valid latency, so only the mode can be the cause of the exception.
    handle({"setDefaultDevice", "medium", "100"});
    FAIL();
  } catch (const AudioWorkerError& error) {
    EXPECT_STREQ(error.what(),
                 "Exception occurred in portAudioHandler.setupStreamParametersPtr: latencyMode is invalid.: medium");
  }
}

TEST_F(PortAudioWorkerTest, SetDeviceChoosesByIndexAndNameAndFallsBackToTheDefault) {
  init();
  // For setDevice the option tells how the device was chosen: 0 for the one asked for, 1 for the
  // default used in its place. This differs from setDefaultDevice, where it is a device index.
  EXPECT_EQ(handle({"setDevice", "1", "USB Speaker", "low", "0"}).option(), 0);
  EXPECT_THAT(fake::calls().back(), HasSubstr("Pa_OpenStream device=1"));
  // The index now belongs to another device: play on the default one and say so.
  EXPECT_EQ(handle({"setDevice", "1", "Old Headset", "low", "0"}), PortAudioResult("setDevice", 0, 1, 12));
  // The open is the last call in the log, so the close of the earlier stream must have come before
  // it.
  EXPECT_THAT(fake::calls().back(), HasSubstr("Pa_OpenStream device=0"));
  // The earlier stream is closed when it is replaced, so it does not hold its device.
  EXPECT_EQ(fake::openStreams(), 1);
}

TEST_F(PortAudioWorkerTest, SetDeviceWithAVanishedIndexIsRefused) {
  init();
  // With two devices, index 9 does not exist and is refused with option -1, without trying the
  // default. An existing index under another name does fall back, so the next reply has option 1
  // although there is no default device to open.
  EXPECT_EQ(handle({"setDevice", "9", "Gone", "low", "0"}), PortAudioResult("setDevice", -1, -1, -1));
  fake::setDefaultOutputDevice(-1);
  EXPECT_EQ(handle({"setDevice", "1", "Other", "low", "0"}), PortAudioResult("setDevice", -1, 1, -1));
  EXPECT_EQ(handle({"setDevice", "-2", "x", "low", "0"}), PortAudioResult("setDevice", -2, -1, -1));
  EXPECT_TRUE(worker->isTerminated());
  EXPECT_EQ(fake::initializations(), 0);
}

TEST_F(PortAudioWorkerTest, OpenFailureShutsDownAndLaterCommandsAreRefused) {
  // Drops the two devices of SetUp, so "Busy" gets index 0.
  fake::reset();
  fake::addDevice({.name = "Busy", .openResult = -9985});
  fake::setDefaultOutputDevice(0);
  // PortAudio's own code is passed on together with the device index, and the latency is -1
  // because no stream was opened. The commands after it get the worker's plain -1 instead.
  EXPECT_EQ(initAndOpenDefault(), PortAudioResult("setDefaultDevice", -9985, 0, -1));
  EXPECT_TRUE(worker->isTerminated());
  EXPECT_EQ(fake::initializations(), 0);
  EXPECT_EQ(handle({"setDefaultDevice", "low", "0"}), PortAudioResult("setDefaultDevice", -1));
  EXPECT_EQ(handle({"start"}), PortAudioResult("start", -1));
  EXPECT_EQ(handle({"terminate"}), PortAudioResult("terminate", -1));
}

TEST_F(PortAudioWorkerTest, NoDefaultDeviceShutsDown) {
  init();
  fake::setDefaultOutputDevice(-1);
  EXPECT_EQ(handle({"setDefaultDevice", "low", "0"}), PortAudioResult("setDefaultDevice", -1, -1, -1));
  EXPECT_TRUE(worker->isTerminated());
}

TEST_F(PortAudioWorkerTest, WritesEveryWholeFrameAndDropsAFinalOddByte) {
  initAndOpenDefault();
  ASSERT_EQ(handle({"start"}), PortAudioResult("start", 0));
  const auto first = pattern(4800);
  // 95 bytes are 47 frames of two bytes and one byte over. Together with the first 4800 bytes,
  // 4894 should reach the device.
  const auto second = pattern(95);
  EXPECT_EQ(handle({"write", base64(first), "2", "false"}), PortAudioResult("write", 0, 2, 0));
  EXPECT_EQ(handle({"write", base64(second), "2", "true"}), PortAudioResult("write", 0, 2, 1));
  // An empty write succeeds, and the number may be negative. "True" is answered with 0 because
  // only the lower-case "true" counts as true.
  EXPECT_EQ(handle({"write", base64({}), "-1", "True"}), PortAudioResult("write", 0, -1, 0));
  std::vector<unsigned char> expected = first;
  expected.insert(expected.end(), second.begin(), second.end() - 1);
  EXPECT_EQ(fake::written(), expected);
}

TEST_F(PortAudioWorkerTest, UnderflowKeepsTheStreamAndOtherWriteErrorsShutDown) {
  initAndOpenDefault();
  handle({"start"});
  fake::setResult("Pa_WriteStream", -9980);
  // -9980 is PortAudio's output underflow: the samples were taken, but the device had run dry
  // before them. It is reported yet not treated as a failure, so the next write still reaches
  // PortAudio.
  EXPECT_EQ(handle({"write", base64(pattern(4)), "0", "false"}).code(), -9980);
  fake::setResult("Pa_WriteStream", -9999);
  EXPECT_EQ(handle({"write", base64(pattern(4)), "0", "false"}).code(), -9999);
  EXPECT_EQ(handle({"write", base64(pattern(4)), "0", "true"}), PortAudioResult("write", -1, 0, 1));
  // The third write is refused before it reaches PortAudio, so only two were attempted.
  EXPECT_EQ(countCalls("Pa_WriteStream frames"), 2);
  EXPECT_EQ(fake::initializations(), 0);
}

// The device's low latency leaves a few milliseconds in hand; once such a stream has run dry it
// is played out and opened again with the device's high latency, once, and nothing taken is lost.
// A latency the user asked for ("high", "any") is kept.
struct UnderflowCase {
  const char* name;
  std::vector<std::string> open;
  std::vector<std::string> expectedOpens;  // the latency of each Pa_OpenStream
};

class UnderflowLatencyTest : public PortAudioWorkerTest, public ::testing::WithParamInterface<UnderflowCase> {};

// Writes four chunks and lets the second and fourth underflow. The first underflow of a
// low-latency stream causes the reopening; the second must not, so "low" expects two opens and the
// other modes one.
TEST_P(UnderflowLatencyTest, ALowLatencyStreamThatRanDryIsWidenedOnce) {
  init();
  ASSERT_EQ(handle(GetParam().open).code(), 0);
  ASSERT_EQ(handle({"start"}), PortAudioResult("start", 0));
  std::vector<unsigned char> expected;
  for (int chunk = 0; chunk < 4; ++chunk) {
    // Sizes of 96, 98, 100 and 102 bytes make the chunks distinguishable, so one that is lost or
    // written twice around the reopening changes the result.
    const auto pcm = pattern(96 + static_cast<std::size_t>(chunk) * 2);
    const int code = chunk % 2 == 1 ? -9980 : 0;  // the second and fourth writes find the output dry
    // A set result stays in force until it is replaced, so it is set again before each write, also
    // back to 0.
    fake::setResult("Pa_WriteStream", code);
    EXPECT_EQ(handle({"write", base64(pcm), "0", "false"}), PortAudioResult("write", code, 0, 0));
    // Chunks answered with -9980 are expected in the output too. Writing them again after the
    // reopening would double them.
    expected.insert(expected.end(), pcm.begin(), pcm.end());
  }
  EXPECT_EQ(fake::written(), expected);
  std::vector<std::string> opens;
  for (const auto& call : fake::calls()) {
    const auto at = call.find(" latency=");
    // Cuts the latency out of the log entry: " latency=" has 9 characters, so the value starts at
    // at + 9 and runs to the next space. "latency=0.0116 rate=48000" gives "0.0116".
    if (call.rfind("Pa_OpenStream", 0) == 0) opens.push_back(call.substr(at + 9, call.find(' ', at + 1) - at - 9));
  }
  EXPECT_EQ(opens, GetParam().expectedOpens);
  EXPECT_EQ(fake::openStreams(), 1);
  EXPECT_FALSE(worker->isTerminated());
}

// 0.0464 is the high latency of the device, four times its low one. With "any" the 20 ms become
// 0.02 s and stay so after an underflow.
INSTANTIATE_TEST_SUITE_P(Modes, UnderflowLatencyTest,
                         ::testing::Values(UnderflowCase{"low", {"setDefaultDevice", "low", "0"}, {"0.0116", "0.0464"}},
                                           UnderflowCase{"high", {"setDefaultDevice", "high", "0"}, {"0.0464"}},
                                           UnderflowCase{"any", {"setDefaultDevice", "any", "20"}, {"0.02"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortAudioWorkerTest, WideningPlaysOutAndClosesTheStreamBeforeOpeningItAgain) {
  initAndOpenDefault();
  handle({"start"});
  fake::setResult("Pa_WriteStream", -9980);
  handle({"write", base64(pattern(8)), "0", "false"});
  std::vector<std::string> after;
  const auto calls = fake::calls();
  // Starts right after the first finished write, so the calls made by opening and starting the
  // stream are left out. Only the function names are kept; an entry without arguments has no space
  // and stays whole.
  for (auto at = std::find(calls.begin(), calls.end(), "Pa_WriteStream done") + 1; at != calls.end(); ++at) {
    after.push_back(at->substr(0, at->find(' ')));
  }
  // The device is free again before the wider stream opens on it.
  EXPECT_EQ(after, (std::vector<std::string>{"Pa_GetDeviceInfo", "Pa_StopStream", "Pa_CloseStream", "Pa_OpenStream",
                                             "Pa_StartStream"}));
}

TEST_F(PortAudioWorkerTest, AStreamThatCannotBeWidenedIsOpenedAgainAsItWas) {
  initAndOpenDefault();
  handle({"start"});
  // Set after the stream has started, so only the restarts during widening meet this error.
  fake::setResult("Pa_StartStream", -9985);
  fake::setResult("Pa_WriteStream", -9980);
  // The reply is the underflow and not the failed restart, since the chunk itself was taken. The
  // caller learns of the failure from the next write.
  EXPECT_EQ(handle({"write", base64(pattern(8)), "0", "false"}).code(), -9980);
  // Neither latency starts: PortAudio is shut down and the next write is refused, which ends the run.
  EXPECT_TRUE(worker->isTerminated());
  EXPECT_EQ(handle({"write", base64(pattern(8)), "0", "false"}), PortAudioResult("write", -1, 0, 0));
  EXPECT_EQ(fake::initializations(), 0);
}

TEST_F(PortAudioWorkerTest, FailedStartRefusesEveryLaterWriteWithoutCallingPortAudio) {
  initAndOpenDefault();
  fake::setResult("Pa_StartStream", -9986);
  EXPECT_EQ(handle({"start"}), PortAudioResult("start", -9986));
  // Taken after the failed start, so the calls of its shut-down are already included and any
  // further call would be one made by the write.
  const auto before = fake::calls().size();
  EXPECT_EQ(handle({"write", base64(pattern(8)), "1", "true"}), PortAudioResult("write", -1, 1, 1));
  EXPECT_EQ(fake::calls().size(), before);
}

TEST_F(PortAudioWorkerTest, TerminateTwiceAndInitAfterwards) {
  initAndOpenDefault();
  EXPECT_EQ(handle({"terminate"}), PortAudioResult("terminate", 0));
  EXPECT_EQ(fake::openStreams(), 0);
  EXPECT_EQ(handle({"terminate"}), PortAudioResult("terminate", -1));
  // The answer 0 says only that PortAudio was initialised. It does not mean the worker can be used
  // again; a new run needs a new worker.
  EXPECT_EQ(init(), PortAudioResult("init", 0));  // PortAudio is initialised again...
  EXPECT_EQ(handle({"setDefaultDevice", "low", "0"}), PortAudioResult("setDefaultDevice", -1));
  EXPECT_EQ(handle({"start"}), PortAudioResult("start", -1));  // ...but the worker stays done
}

TEST_F(PortAudioWorkerTest, StreamQueriesAnswerPortAudioAndShutDownOnErrors) {
  initAndOpenDefault();
  // Positive answers are passed on as they are and leave the stream open; it is the negative code
  // further down that causes the shut-down.
  fake::setResult("Pa_IsStreamActive", 1);
  EXPECT_EQ(handle({"isActive"}), PortAudioResult("isActive", 1));
  EXPECT_EQ(handle({"isStopped"}), PortAudioResult("isStopped", 0));
  EXPECT_EQ(handle({"stop"}), PortAudioResult("stop", 0));
  fake::setResult("Pa_IsStreamStopped", -9988);
  EXPECT_EQ(handle({"isStopped"}), PortAudioResult("isStopped", -9988));
  EXPECT_EQ(handle({"isActive"}), PortAudioResult("isActive", -1));  // released by the shut-down
}

TEST_F(PortAudioWorkerTest, UnknownCommandChangesNothing) {
  initAndOpenDefault();
  const auto before = fake::calls().size();
  // An unknown name is answered with a result under the name "unknown" instead of an exception,
  // and the stream stays as it was.
  EXPECT_EQ(handle({"pause", "1"}), PortAudioResult("unknown", -1, -1, -1));
  EXPECT_EQ(fake::calls().size(), before);
}

TEST_F(PortAudioWorkerTest, MalformedCommandsEndTheWorker) {
  // A command without a name cannot be parsed.
  EXPECT_THROW(handle({}), AudioWorkerError);
  EXPECT_THROW(handle({"getDeviceList"}), AudioWorkerError);  // before init
  // Before any init this throws, whereas after a shut-down the same command is answered with -1.
  EXPECT_THROW(handle({"terminate"}), AudioWorkerError);
  initAndOpenDefault();
  handle({"start"});
  EXPECT_THROW(handle({"setDevice", "one", "x", "low", "0"}), AudioWorkerError);
  EXPECT_THROW(handle({"write", "not base64!", "0", "true"}), AudioWorkerError);
  // The whole field has to be a number: "1x" is not read as 1. The data is valid here, so the
  // number alone is at fault.
  EXPECT_THROW(handle({"write", base64(pattern(2)), "1x", "true"}), AudioWorkerError);
  EXPECT_THROW(handle({"write", base64(pattern(2))}), AudioWorkerError);
}

// A missing library is a result of its own, not the end of the worker, so the player can tell it
// from an unusable device.
TEST_F(PortAudioWorkerTest, AMissingLibraryIsAnInitResultOfItsOwn) {
  const PortAudioResult result = handle({"init", "/nonexistent/libportaudio.so"});
  EXPECT_EQ(result.name(), "init");
  EXPECT_EQ(result.code(), PortAudioResult::kLibraryUnavailable);
  EXPECT_NE(result.jsonStringOption().find("/nonexistent/libportaudio.so"), std::string::npos);
  // The command is well formed. It throws because there is still no library to call, unlike after
  // a shut-down, where the answer is -1.
  EXPECT_THROW(handle({"setDefaultDevice", "low", "100"}), AudioWorkerError);
}

// One device here lacks outputs, one refuses to open and one names a host API that does not exist;
// those three are left out. "Speakers" is listed despite its default rate of 44100, because what
// counts is whether our format opens.
TEST_F(PortAudioWorkerTest, ListsOnlyDevicesThatOpenOurFormat) {
  fake::reset();
  fake::addDevice({.name = "Speakers", .maxOutputChannels = 2, .defaultSampleRate = 44100.0});
  fake::addDevice({.name = "Microphone", .maxOutputChannels = 0});
  fake::addDevice({.name = "Refuses 48k", .openResult = -9997});
  fake::addDevice({.name = "No host API", .hostApi = 3});
  fake::addDevice({.name = "ヘッドホン", .maxOutputChannels = 1});
  fake::setDefaultOutputDevice(2);
  init();
  const PortAudioResult result = handle({"getDeviceList"});
  EXPECT_EQ(result.name(), "getDeviceList");
  EXPECT_EQ(result.code(), 0);
  EXPECT_EQ(result.option(), 2);  // the default device, even though it is not listed
  // The indexes 0 and 4 are PortAudio's device indexes and not positions in the list, since
  // setDevice needs them to find the device again.
  EXPECT_EQ(result.jsonStringOption(),
            R"([{"index":0,"name":"Speakers","maxChannels":2,"defaultSampleRate":44100.0,"hostApi":"ALSA"},)"
            R"({"index":4,"name":"ヘッドホン","maxChannels":1,"defaultSampleRate":48000.0,"hostApi":"ALSA"}])");
  // A listing ends the worker even when it succeeds, so playing afterwards takes a new one.
  EXPECT_TRUE(worker->isTerminated());
  EXPECT_EQ(fake::initializations(), 0);
  EXPECT_EQ(fake::openStreams(), 0);
}

TEST_F(PortAudioWorkerTest, ListingFailuresAnswerTheCodeAndShutDown) {
  init();
  fake::setResult("Pa_GetDeviceCount", -9999);
  EXPECT_EQ(handle({"getDeviceList"}), PortAudioResult("getDeviceList", -9999));
  EXPECT_TRUE(worker->isTerminated());

  // The first worker has ended, so the second failure needs a fresh one. The code set for the
  // count would outlast it and has to be replaced as well.
  worker = std::make_unique<PortAudioWorker>();
  fake::setResult("Pa_GetDeviceCount", 0);
  fake::setDefaultOutputDevice(-1);
  init();
  EXPECT_EQ(handle({"getDeviceList"}), PortAudioResult("getDeviceList", -1));
  EXPECT_EQ(fake::initializations(), 0);
}

// Guards the fault where ending a worker left the stream open and PortAudio initialised, so the
// device stayed busy for the next run.
TEST_F(PortAudioWorkerTest, EndingTheWorkerClosesTheStreamAndTerminates) {
  initAndOpenDefault();
  handle({"start"});
  handle({"write", base64(pattern(8)), "0", "false"});
  // Without an open stream at this point the checks after the reset would pass for a worker that
  // closes nothing.
  ASSERT_EQ(fake::openStreams(), 1);
  worker.reset();
  EXPECT_EQ(fake::openStreams(), 0);
  EXPECT_EQ(fake::initializations(), 0);
  const auto calls = fake::calls();
  const auto close = std::find(calls.begin(), calls.end(), "Pa_CloseStream");
  const auto terminate = std::find(calls.begin(), calls.end(), "Pa_Terminate");
  ASSERT_NE(close, calls.end());
  // Compares positions in the log, so a smaller iterator means an earlier call.
  EXPECT_LT(close, terminate);  // never a stream call after PortAudio is gone
}

// PortAudio counts initialisations and wants a Pa_Terminate for each successful one. Two inits and
// one terminate leave one over, which the worker has to give back when it is destroyed.
TEST_F(PortAudioWorkerTest, EndingBalancesEveryInitialisation) {
  init();
  init();
  handle({"terminate"});
  ASSERT_EQ(fake::initializations(), 1);
  worker.reset();
  EXPECT_EQ(fake::initializations(), 0);
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// With a keeper, PortAudio stays initialised after the worker goes, until a failure (which may
// mean the devices changed) or a listing lets it go.
struct KeptEndCase {
  const char* name;
  std::vector<std::vector<std::string>> commands;  // after "init"
  const char* failing;                             // a PortAudio function made to fail, or ""
  int keptAfterwards;                              // initialisations left once the worker is gone
};

class KeptPortAudioTest : public PortAudioWorkerTest, public ::testing::WithParamInterface<KeptEndCase> {};

// Runs one worker to its end and checks whether the keeper still holds PortAudio, then lets a
// second worker use the same keeper. Whatever the first run did, nothing may be left initialised
// once both are gone.
TEST_P(KeptPortAudioTest, KeepsPortAudioOnlyAfterARunWithoutFailure) {
  const auto& param = GetParam();
  // Gets index 2, after the two devices of SetUp; the "openFails" case asks for it.
  fake::addDevice({.name = "Refuses 48k", .openResult = -9997});
  auto keeper = std::make_shared<PortAudioKeeper>();
  worker = std::make_unique<PortAudioWorker>(keeper);
  if (*param.failing) fake::setResult(param.failing, -9999);
  init();
  for (const auto& command : param.commands) handle(command);
  worker.reset();
  EXPECT_EQ(fake::openStreams(), 0);
  // At most one initialisation remains, the keeper's own. The worker's is given back when it is
  // destroyed, whether the run failed or not.
  EXPECT_EQ(fake::initializations(), param.keptAfterwards);
  EXPECT_EQ(keeper->isKeeping(), param.keptAfterwards == 1);

  // The next worker borrows the kept library; the keeper's end balances its initialisation.
  worker = std::make_unique<PortAudioWorker>(keeper);
  fake::setResult(param.failing, 0);
  EXPECT_EQ(init(), PortAudioResult("init", 0));
  worker.reset();
  keeper.reset();
  EXPECT_EQ(fake::initializations(), 0);
}

// "stopped" drops the worker without a terminate command; that is no failure, so PortAudio is
// kept. A listing lets it go even though it succeeds.
INSTANTIATE_TEST_SUITE_P(
    Ends, KeptPortAudioTest,
    ::testing::Values(
        KeptEndCase{
            "run", {{"setDefaultDevice", "low", "0"}, {"start"}, {"write", "AAAA", "0", "true"}, {"terminate"}}, "", 1},
        KeptEndCase{"stopped", {{"setDefaultDevice", "low", "0"}, {"start"}}, "", 1},
        KeptEndCase{"openFails", {{"setDevice", "2", "Refuses 48k", "low", "0"}}, "", 0},
        KeptEndCase{"startFails", {{"setDefaultDevice", "low", "0"}, {"start"}}, "Pa_StartStream", 0},
        KeptEndCase{"writeFails",
                    {{"setDefaultDevice", "low", "0"}, {"start"}, {"write", "AAAA", "0", "false"}},
                    "Pa_WriteStream",
                    0},
        KeptEndCase{"vanishedIndex", {{"setDevice", "-1", "USB Speaker", "low", "0"}}, "", 0},
        KeptEndCase{"listing", {{"getDeviceList"}}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A device unplugged and plugged in again while PortAudio stayed initialised between runs does not
// open (or start) until PortAudio reads the devices afresh. Guards the fault where that run failed
// at once and the user's device setting was switched to the default for good.
struct RepluggedCase {
  const char* name;
  std::vector<std::string> open;
  int staleDevice;  // whose open fails until PortAudio restarts; -1: the start fails instead
  PortAudioResult opened;
};

class RepluggedDeviceTest : public PortAudioWorkerTest, public ::testing::WithParamInterface<RepluggedCase> {};

// Covers a device that fails on the kept PortAudio but works after a restart. The replies must
// look as if nothing had failed, and the restart must not cost any samples.
TEST_P(RepluggedDeviceTest, PortAudioIsStartedAfreshOnceAndTheRunPlays) {
  const auto& param = GetParam();
  auto keeper = std::make_shared<PortAudioKeeper>();
  worker = std::make_unique<PortAudioWorker>(keeper);
  init();
  // The assignment destroys the first worker, so from here on only the keeper holds PortAudio.
  worker = std::make_unique<PortAudioWorker>(keeper);  // a later run, on the kept PortAudio
  ASSERT_TRUE(keeper->isKeeping());
  if (param.staleDevice >= 0) {
    // Set between the runs, as if the device had been unplugged while no worker was alive.
    fake::failOpenUntilRestart(param.staleDevice, -9985);  // paDeviceUnavailable
  } else {
    fake::failStartUntilRestart(-9985);
  }
  // This adds to the keeper's initialisation and does not reread the devices. PortAudio does that
  // only once its count has fallen to zero, so a restart has to release the keeper's share as well
  // as the worker's.
  init();
  EXPECT_EQ(handle(param.open), param.opened);
  EXPECT_EQ(handle({"start"}), PortAudioResult("start", 0));
  const auto pcm = pattern(960);
  EXPECT_EQ(handle({"write", base64(pcm), "0", "true"}), PortAudioResult("write", 0, 0, 1));
  EXPECT_EQ(fake::written(), pcm);
  EXPECT_EQ(fake::openStreams(), 1);
  // The first run's and its keeper's, this run's, then once afresh for the run and its keeper.
  EXPECT_EQ(countCalls("Pa_Initialize"), 5);
  worker.reset();
  keeper.reset();
  EXPECT_EQ(fake::initializations(), 0);
}

// The stale device is the one the command opens: 1 by index and name, 0 as the default. In
// "startRefused" the open succeeds at first, and the start has to restart PortAudio, open the
// stream again and start it.
INSTANTIATE_TEST_SUITE_P(
    Devices, RepluggedDeviceTest,
    ::testing::Values(
        RepluggedCase{"savedDevice", {"setDevice", "1", "USB Speaker", "low", "0"}, 1, {"setDevice", 0, 0, 12}},
        RepluggedCase{"defaultDevice", {"setDefaultDevice", "low", "0"}, 0, {"setDefaultDevice", 0, 0, 12}},
        RepluggedCase{"startRefused", {"setDefaultDevice", "low", "0"}, -1, {"setDefaultDevice", 0, 0, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

// The device keeps failing, so the restart cannot help. The worker must try once more and then
// give up, not go on restarting. There is no keeper here, so the retry does not depend on one.
TEST_F(PortAudioWorkerTest, ADeviceThatStillFailsAfterTheFreshStartIsReported) {
  fake::reset();
  fake::addDevice({.name = "Busy", .openResult = -9985});
  fake::setDefaultOutputDevice(0);
  EXPECT_EQ(initAndOpenDefault(), PortAudioResult("setDefaultDevice", -9985, 0, -1));
  std::vector<std::string> opensAndRestarts;
  for (const auto& call : fake::calls()) {
    if (call.rfind("Pa_OpenStream", 0) == 0) opensAndRestarts.emplace_back("open");
    if (call == "Pa_Initialize" || call == "Pa_Terminate") opensAndRestarts.push_back(call);
  }
  // One open before the restart and one after it. The last Pa_Terminate is the shut-down, which
  // leaves no initialisation behind.
  EXPECT_EQ(opensAndRestarts, (std::vector<std::string>{"Pa_Initialize", "open", "Pa_Terminate", "Pa_Initialize",
                                                        "open", "Pa_Terminate"}));
  EXPECT_TRUE(worker->isTerminated());
}

TEST_F(PortAudioWorkerTest, AnotherLibraryLetsTheKeptOneGo) {
  auto keeper = std::make_shared<PortAudioKeeper>();
  worker = std::make_unique<PortAudioWorker>(keeper);
  init();
  worker = std::make_unique<PortAudioWorker>(keeper);
  // The first worker is gone, so this one belongs to the keeper.
  ASSERT_EQ(fake::initializations(), 1);
  // The second worker has loaded nothing yet, so another library is not refused with -1 as it is
  // within one worker. The kept one is released even though the new one then cannot be loaded.
  EXPECT_EQ(handle({"init", "/nonexistent/libportaudio.so"}).code(), PortAudioResult::kLibraryUnavailable);
  EXPECT_FALSE(keeper->isKeeping());
  EXPECT_EQ(fake::initializations(), 0);
}

}  // namespace
}  // namespace tavrin
