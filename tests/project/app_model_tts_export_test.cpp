/*
 * Checks what exporting one synthesised block leaves in the folder, the alerts and the log. Each
 * export test builds a TtsExportWorld, a temporary folder plus fakes holding 100 ms of sound, then
 * changes settings, error codes or alert answers, or puts obstacles in the folder, before it calls
 * exportBlock and reads the files back. The last two tests add a shared AtomicFileBatch and an
 * ExportBlockWriter. There the order is to export the blocks, settle the writer and then commit
 * the batch, which puts the files under their names.
 */
#include "project/app_model_tts_export.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "audio/audio_data_converter.h"
#include "core/files/atomic_file_batch.h"
#include "core/files/file_failure.h"
#include "export_fakes.h"
#include "project/export_block_writer.h"
#include "project/project_texts.h"
#include "support/core_application.h"
#include "support/simulated_full_disk.h"
#include "support/started_task.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::TempDir;

// Member order matters: tts comes last, so the fakes, converter, log and settings it is built from
// exist before it and are destroyed after it. A test may change settings after construction,
// because the exporter gets a lambda that reads them when called. That lambda holds this, so a
// world must stay where it was built and not be copied.
struct TtsExportWorld {
  TtsExportWorld() {
    // 4800 samples of two bytes make 9600 bytes. The markers give each place as a sample index and
    // in milliseconds, 480 / 48000 = 10 ms and 2400 / 48000 = 50 ms; the two agree only at this
    // rate.
    synthesizer.result.data.sampleRate = 48000;
    synthesizer.result.data.audioRawData.assign(4800 * 2, 0x22);  // 100 ms
    synthesizer.result.data.lipSyncMarkerList = {
        {"--", 0, 0.0}, {"a", 480, 10.0}, {"i", 2400, 50.0}, {"--", 4800, 100.0}};
  }
  // Empty options leave text, label and encoding to the settings; an option that is set takes
  // their place.
  void exportBlock(const std::filesystem::path& path, AppModelTtsExport::Options options = {},
                   AudioDataParameter parameter = AudioDataParameter::pcm16Mono(48000, true)) {
    test::finish(tts.exportBlock(parameter, Character(), path, 0, TuningData{}, 0, "テキスト", options));
  }

  TempDir dir;
  test::FakeExportSynthesizer synthesizer;
  test::FakeExportAlerts alerts;
  AudioDataConverter converter{TAVRIN_RESAMPLER};
  test::RecordingLog log;
  AppSettingsSaveWave settings;
  AppModelTtsExport tts{{synthesizer, alerts, converter, log, [this] { return settings; }}};
};

// A dot in a folder name does not count as an extension. A leading dot in the file name does,
// unlike in std::filesystem, so ".hidden" is replaced whole.
TEST(AppModelTtsExport, ChangeExtensionTouchesOnlyTheFileName) {
  EXPECT_EQ(ExportBlockFiles::changeExtension("/a.b/take", "wav"), "/a.b/take.wav");
  EXPECT_EQ(ExportBlockFiles::changeExtension("/a/take.x.raw", "txt"), "/a/take.x.txt");
  EXPECT_EQ(ExportBlockFiles::changeExtension("/a/.hidden", "lab"), "/a/.lab");
}

TEST(AppModelTtsExport, WritesAudioTextAndLabelFromTheSettings) {
  TtsExportWorld w;
  w.settings.saveText = true;
  w.settings.saveLab = true;
  w.settings.textEncoding = GeneralTextEncoding::cp932;
  w.exportBlock(w.dir / "take.wav");
  const std::string wave = TempDir::readFile(w.dir / "take.wav");
  // 44 bytes of wave header, then the 9600 bytes of sound; the rates match, so the length does not
  // change.
  EXPECT_EQ(wave.size(), 44u + 9600u);
  // Four katakana at two bytes each in cp932; UTF-8 would take three each.
  EXPECT_EQ(TempDir::readFile(w.dir / "take.txt"), "\x83\x65\x83\x4C\x83\x58\x83\x67");
  // Label times count units of 100 ns: 10 ms becomes 100000, 50 ms 500000 and 100 ms 1000000. Each
  // sound ends where the next marker starts, and the silence before "a" gets no line.
  EXPECT_EQ(TempDir::readFile(w.dir / "take.lab"), "100000 500000 a\n500000 1000000 i\n");
  EXPECT_TRUE(w.log.containsText("Save Audio Success."));
  EXPECT_FALSE(std::filesystem::exists(w.dir / "take.wav_temp"));
}

TEST(AppModelTtsExport, ExplicitOptionsWinOverTheSettings) {
  TtsExportWorld w;
  w.settings.saveText = true;
  w.settings.saveLab = true;
  // The false for the label must beat the true in the settings, which an unset option would not
  // do. The parameter's false drops the wave header, hence 9600 bytes below and not 9644.
  w.exportBlock(w.dir / "0.raw", {true, true, false, GeneralTextEncoding::utf8},
                AudioDataParameter::pcm16Mono(48000, false));
  EXPECT_EQ(TempDir::readFile(w.dir / "0.raw").size(), 9600u);
  EXPECT_EQ(TempDir::readFile(w.dir / "0.txt"), "テキスト");
  EXPECT_FALSE(std::filesystem::exists(w.dir / "0.lab"));
}

TEST(AppModelTtsExport, VoiceNotLoadedShowsTheErrorAndWritesNothing) {
  TtsExportWorld w;
  w.synthesizer.codes = {TesmoErrorCode::noLoaded};
  w.exportBlock(w.dir / "take.wav");
  EXPECT_FALSE(std::filesystem::exists(w.dir / "take.wav"));
  ASSERT_EQ(w.alerts.errors.size(), 1u);
  // rfind with position 0 tests for a prefix, so what follows "character: " is left open.
  EXPECT_EQ(w.alerts.errors[0].rfind("音声辞書がロードされていません。\ncharacter: ", 0), 0u);
}

TEST(AppModelTtsExport, OtherSynthesisFailuresRaise) {
  TtsExportWorld w;
  w.synthesizer.codes = {TesmoErrorCode::unknownError};
  // Unlike noLoaded, this code is not turned into an alert: the exception leaves the export task
  // and reaches the caller.
  EXPECT_THROW(w.exportBlock(w.dir / "take.wav"), ExportSynthesisError);
  EXPECT_FALSE(std::filesystem::exists(w.dir / "take.wav"));
}

// A target that cannot be written: a folder stands under its name.
TEST(AppModelTtsExport, UnwritableTargetIsOfferedUnderTheNextName) {
  TtsExportWorld w;
  std::filesystem::create_directories(w.dir / "take(2).wav");
  w.exportBlock(w.dir / "take(2).wav");
  ASSERT_EQ(w.alerts.overrideMessages.size(), 1u);
  // The offered number is one above the bracket that ends the name, but that bracket stays:
  // "take(2)" gives "take(2)(3)", and a name without one gets "(1)". With no answer set, the fake
  // accepts the offer.
  EXPECT_EQ(w.alerts.overrideMessages[0],
            "「take(2).wav」 にアクセスできません。\n「take(2)(3).wav」として書き出ししますか？");
  EXPECT_EQ(TempDir::readFile(w.dir / "take(2)(3).wav").size(), 44u + 9600u);
}

// File names come from block texts: a "%1" or "%2" in them is text, not a place for a value.
TEST(AppModelTtsExport, PercentSignsInTheNameStayAsTheyAreInTheAlert) {
  TtsExportWorld w;
  std::filesystem::create_directories(w.dir / "%2 take%1.wav");
  // "%2" stands in the first value on purpose: if the values were put in one after the other, the
  // second name would land inside the first.
  w.exportBlock(w.dir / "%2 take%1.wav");
  ASSERT_EQ(w.alerts.overrideMessages.size(), 1u);
  EXPECT_EQ(w.alerts.overrideMessages[0],
            "「%2 take%1.wav」 にアクセスできません。\n「%2 take%1(1).wav」として書き出ししますか？");
}

TEST(AppModelTtsExport, SkippedAudioStillWritesTextAndLabel) {
  TtsExportWorld w;
  w.settings.saveText = true;
  w.settings.saveLab = true;
  std::filesystem::create_directories(w.dir / "take.wav");
  // Skip gives up the audio file alone; the text and label of the same block are still expected.
  w.alerts.answers = {OverrideAlertDialogResult::skip};
  w.exportBlock(w.dir / "take.wav");
  EXPECT_FALSE(std::filesystem::exists(w.dir / "take(1).wav"));
  EXPECT_TRUE(std::filesystem::exists(w.dir / "take.txt"));
  EXPECT_TRUE(std::filesystem::exists(w.dir / "take.lab"));
}

TEST(AppModelTtsExport, ApplyToAllAnswersLaterFailuresOfTheBulkRun) {
  TtsExportWorld w;
  w.alerts.answers = {OverrideAlertDialogResult::skip};
  w.alerts.tickApplyToAll = true;
  // Begins the bulk run, within which a ticked "apply to all" holds. The skip given for a.wav then
  // also answers for b.wav and c.wav, so one question is counted and no "(1)" file appears.
  w.alerts.initOverrideAlert();
  for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
    std::filesystem::create_directories(w.dir / name);
    w.exportBlock(w.dir / name, {true, {}, {}, {}});
  }
  EXPECT_EQ(w.alerts.overrideMessages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(w.dir / "b(1).wav"));
}

TEST(AppModelTtsExport, FailedAlternativeShowsTheAccessFailureOncePerRunWithApplyToAll) {
  TtsExportWorld w;
  w.alerts.tickApplyToAll = true;
  w.alerts.initOverrideAlert();
  w.alerts.initFailureAlert();
  for (const char* name : {"a", "b"}) {
    std::filesystem::create_directories(w.dir / (std::string(name) + ".wav"));
    // Blocking the "(1)" name too makes the accepted alternative fail, which leads to the access
    // failure alert. Both a and b get there, yet one alert is counted.
    std::filesystem::create_directories(w.dir / (std::string(name) + "(1).wav"));
    w.exportBlock(w.dir / (std::string(name) + ".wav"), {true, {}, {}, {}});
  }
  EXPECT_EQ(w.alerts.privilegeFailures, 1);
}

// A file marked read-only is refused also for root; another name in the folder helps there.
TEST(AppModelTtsExport, ReadOnlyFileIsNotReplaced) {
  TtsExportWorld w;
  TempDir::writeFile(w.dir / "take.wav", "keep");
  // On POSIX systems a rename over a file needs write permission on the folder, not on the file,
  // so this mark would not stop a replacement by itself.
  std::filesystem::permissions(w.dir / "take.wav", std::filesystem::perms::owner_read);
  w.exportBlock(w.dir / "take.wav");
  EXPECT_EQ(TempDir::readFile(w.dir / "take.wav"), "keep");
  EXPECT_TRUE(std::filesystem::exists(w.dir / "take(1).wav"));
}

// Guards the fault where a full disk (or a folder without write permission) dropped the system's
// reason and offered "take(1).wav", which fails the same way: the reason is told, nothing offered.
TEST(AppModelTtsExport, AFullDiskIsToldWithItsReasonAndNoOtherNameIsOffered) {
  TtsExportWorld w;
  w.settings.saveText = true;
  {
    // The limit of 100 stops the 9644-byte wave but lets the short text through. The inner braces
    // end the simulation before the checks run.
    test::SimulatedFullDisk full(100);
    w.exportBlock(w.dir / "take.wav");
  }
  EXPECT_TRUE(w.alerts.overrideMessages.empty());
  const std::string reason = FileFailureFunc::reason(FileFailure::diskFull);
  ASSERT_EQ(w.alerts.failures.size(), 1u);
  EXPECT_EQ(w.alerts.failures[0], ProjectTexts::text(ProjectText::exportFileNotWritten)
                                      .arg("take.wav", QString::fromStdString(reason))
                                      .toStdString());
  EXPECT_FALSE(std::filesystem::exists(w.dir / "take.wav"));
  EXPECT_FALSE(std::filesystem::exists(w.dir / "take(1).wav"));
  EXPECT_TRUE(std::filesystem::exists(w.dir / "take.txt")) << "the small text file still fits";
  EXPECT_TRUE(w.log.containsText(LogSink::Level::error, "Save Audio Failed."));
  EXPECT_FALSE(w.log.containsText("Save Audio Success."));
}

TEST(AppModelTtsExport, ExistingWritableFileIsOverwrittenWithoutAsking) {
  TtsExportWorld w;
  TempDir::writeFile(w.dir / "take.wav", "old");
  w.exportBlock(w.dir / "take.wav");
  EXPECT_EQ(TempDir::readFile(w.dir / "take.wav").size(), 44u + 9600u);
  EXPECT_TRUE(w.alerts.overrideMessages.empty());
}

// A bulk run writes each block on its writing thread, with one resampler for the whole run, while the
// next block is synthesised: the files are the bytes the block gets when written at once, and they
// appear only when the run's batch is committed.
TEST(AppModelTtsExport, WritingThreadWritesTheSameFilesAsTheSingleExport) {
  test::CoreApplication::ensure();
  TtsExportWorld w;
  w.settings.saveText = true;
  w.settings.saveLab = true;
  w.settings.textEncoding = GeneralTextEncoding::cp932;
  SynthesizedData& data = w.synthesizer.result.data;
  // A rate other than the 48000 Hz asked for gives the resampler work; 2205 samples are again 100
  // ms. The changing signal lets state carried over from one block show up as different bytes in
  // the next.
  data.sampleRate = 22050;
  data.audioRawData.clear();
  for (int i = 0; i < 2205; ++i) {
    // Values run from -2000 to 1999 and are stored low byte first. The first, -2000, is 0xF830 as
    // unsigned and gives the bytes 0x30, 0xF8.
    const auto sample = static_cast<std::uint16_t>((i * 37) % 4000 - 2000);
    data.audioRawData.push_back(static_cast<std::uint8_t>(sample & 0xFF));
    data.audioRawData.push_back(static_cast<std::uint8_t>(sample >> 8));
  }
  w.exportBlock(w.dir / "at_once.wav", {true, {}, {}, {}});

  // The world comes in as a parameter because a coroutine lambda's captures live in the closure,
  // not in the coroutine frame. The batch is declared before the writer and so outlives it.
  test::runToEnd([](TtsExportWorld& world) -> QCoro::Task<void> {
    AtomicFileBatch batch;
    const std::unique_ptr<ExportBlockWriter> writer = world.tts.openWriter();
    for (const char* name : {"first.wav", "second.wav"}) {
      co_await world.tts.exportBlock(AudioDataParameter::pcm16Mono(48000, true), Character(), world.dir / name, 0,
                                     TuningData{}, 0, "テキスト", {true, {}, {}, {}, &batch, writer.get()});
    }
    // Must come before the commit: the last block is still held back until the run settles.
    co_await world.tts.settle(*writer);
    EXPECT_FALSE(std::filesystem::exists(world.dir / "second.wav"));
    EXPECT_TRUE(batch.commit().empty());
  }(w));

  for (const char* extension : {".wav", ".txt", ".lab"}) {
    const std::string atOnce = TempDir::readFile(w.dir / ("at_once" + std::string(extension)));
    EXPECT_FALSE(atOnce.empty()) << extension;
    EXPECT_EQ(TempDir::readFile(w.dir / ("first" + std::string(extension))), atOnce) << extension;
    EXPECT_EQ(TempDir::readFile(w.dir / ("second" + std::string(extension))), atOnce) << extension;
  }
  EXPECT_EQ(w.log.messages(LogSink::Level::info), std::vector<std::string>(3, "Save Audio Success."));
}

// A block goes to the writing thread only once the next block's synthesis has been asked for:
// woken earlier, the thread could take the processor the run needs to ask for it. The last block
// goes when the run settles.
TEST(AppModelTtsExport, BlockGoesToTheWritingThreadOnceTheNextSynthesisIsAskedFor) {
  test::CoreApplication::ensure();
  TtsExportWorld w;
  std::vector<std::uint64_t> handedOverAtRequest;
  std::unique_ptr<ExportBlockWriter> writer = w.tts.openWriter();
  // Runs at each synthesis request and notes how many blocks the thread had been given by then.
  w.synthesizer.onSynthesize = [&] { handedOverAtRequest.push_back(writer->handedOverCount()); };
  test::runToEnd([](TtsExportWorld& world, ExportBlockWriter& writer) -> QCoro::Task<void> {
    AtomicFileBatch batch;
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"}) {
      co_await world.tts.exportBlock(AudioDataParameter::pcm16Mono(48000, true), Character(), world.dir / name, 0,
                                     TuningData{}, 0, "テキスト", {true, false, false, {}, &batch, &writer});
      // After every export exactly one block is waiting, the one just submitted.
      EXPECT_EQ(writer.submittedCount(), writer.handedOverCount() + 1);
    }
    co_await world.tts.settle(writer);
    EXPECT_EQ(writer.handedOverCount(), 4u);
    EXPECT_TRUE(batch.commit().empty());
  }(w, *writer));

  // At the request for b, block a is submitted but still waiting, hence the second 0. It goes over
  // after that request, so c sees 1 and d sees 2; settling brings the count to 4.
  EXPECT_EQ(handedOverAtRequest, (std::vector<std::uint64_t>{0, 0, 1, 2}));
  for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"}) EXPECT_TRUE(std::filesystem::exists(w.dir / name));
  EXPECT_EQ(w.log.messages(LogSink::Level::info), std::vector<std::string>(4, "Save Audio Success."));
}

}  // namespace
}  // namespace tavrin
