#include "project/combined_export_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>

#include "export_fakes.h"
#include "project/combined_audio_stream.h"
#include "support/started_task.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::TempDir;

std::uint32_t le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

struct CombineWorld {
  CombineWorld() { std::filesystem::create_directories(pieces); }

  // A piece of `samples` samples of `value`, and its text.
  void addPiece(int position, std::size_t samples, char value, const std::string& text) {
    const auto base = pieces / std::to_string(position);
    TempDir::writeFile(base.string() + ".raw", std::string(samples * 2, value));
    TempDir::writeFile(base.string() + ".txt", text);
    audio.push_back(base.string() + ".raw");
    texts.push_back(base.string() + ".txt");
  }
  void combine() { test::finish(combiner.combineExportAudioFiles(out.path(), audio, pieces, texts)); }
  // The same pieces as a combined export run streams them: the samples appended to an unnamed file
  // in the export folder, the texts kept.
  void combineStreamed() {
    const auto stream = CombinedAudioStream::open(out.path());
    ASSERT_NE(stream, nullptr);
    std::vector<std::string> kept;
    for (const auto& piece : audio) stream->append(TempDir::readFile(piece));
    for (const auto& piece : texts) kept.push_back(TempDir::readFile(piece));
    test::finish(combiner.combineExportAudio(out.path(), *stream, kept));
  }
  // Every file under the export folder with its bytes.
  std::map<std::string, std::string> exported() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out.path())) {
      if (!entry.is_regular_file()) continue;
      files[std::filesystem::relative(entry.path(), out.path()).string()] = TempDir::readFile(entry.path());
    }
    return files;
  }

  TempDir out;
  TempDir temp;
  std::filesystem::path pieces = temp / "uuid";
  std::vector<std::filesystem::path> audio;
  std::vector<std::filesystem::path> texts;
  test::FakeExportAlerts alerts;
  test::RecordingLog log;
  AppSettingsSaveWave settings;
  CombinedExportFile combiner{{alerts, log, [this] { return settings; }, [] { return std::string("proj"); },
                               [] { return std::optional<QDateTime>(); }}};
};

TEST(CombinedExportFile, JoinsThreePiecesByteForByte) {
  CombineWorld w;
  w.settings.saveText = true;
  w.addPiece(0, 48000, 'a', "こんにちは");
  w.addPiece(1, 24000, 'b', "一行目\n二行目");
  w.addPiece(3, 96000, 'c', "さようなら");
  w.combine();

  const std::string wave = TempDir::readFile(w.out / "こんにちは一行目二行… .wav");
  ASSERT_EQ(wave.size(), 44u + 336000u);
  EXPECT_EQ(le32(wave, 4), 336036u);
  EXPECT_EQ(le32(wave, 24), 48000u);
  EXPECT_EQ(le32(wave, 40), 336000u);
  EXPECT_EQ(wave.substr(44), std::string(96000, 'a') + std::string(48000, 'b') + std::string(192000, 'c'));
  EXPECT_EQ(TempDir::readFile(w.out / "こんにちは一行目二行… .txt"), "こんにちは\n一行目\n二行目\nさようなら\n");
  EXPECT_FALSE(std::filesystem::exists(w.pieces));
}

TEST(CombinedExportFile, DialogNameOfExactlyTenUnitsHasNoLeader) {
  CombineWorld w;
  w.addPiece(0, 10, 'a', "こんにちは");
  w.addPiece(1, 10, 'b', "さようなら");
  w.combine();
  EXPECT_TRUE(std::filesystem::exists(w.out / "こんにちはさようなら.wav"));
}

TEST(CombinedExportFile, NamingRuleWithoutPositionKeepsTheNumberToken) {
  CombineWorld w;
  w.settings.filePathSelectionMode = GeneralFilePathSelectionMode::namingRule;
  w.settings.namingRule =
      AppSettingsSaveWaveNamingRule{.directory = w.out.path(), .file = "{Number=3}_{Character}_{Project}_{Text=10}"};
  w.addPiece(0, 10, 'a', "おはよう");
  w.combine();
  EXPECT_TRUE(std::filesystem::exists(w.out / "{Number=3}_{Character}_proj_おはよう.wav"));
}

TEST(CombinedExportFile, NoPiecesGiveAHeaderOnlyFile) {
  CombineWorld w;
  w.settings.saveText = true;
  w.combine();
  const std::string wave = TempDir::readFile(w.out / "{空のテキスト}.wav");
  EXPECT_EQ(wave.size(), 44u);
  EXPECT_EQ(le32(wave, 40), 0u);
  EXPECT_EQ(TempDir::readFile(w.out / "{空のテキスト}.txt"), "");
}

TEST(CombinedExportFile, AcceptedAlternativeGoesToTheExportFolder) {
  CombineWorld w;
  w.settings.filePathSelectionMode = GeneralFilePathSelectionMode::namingRule;
  w.settings.namingRule = AppSettingsSaveWaveNamingRule{.directory = w.out.path(), .file = "sub/take"};
  std::filesystem::create_directories(w.out / "sub" / "take.wav");
  w.addPiece(0, 10, 'a', "x");
  w.combine();
  ASSERT_EQ(w.alerts.overrideMessages.size(), 1u);
  EXPECT_EQ(w.alerts.overrideMessages[0],
            "「take.wav」 にアクセスできません。\n「take(1).wav」として書き出ししますか？");
  EXPECT_EQ(TempDir::readFile(w.out / "take(1).wav").size(), 44u + 20u);
}

TEST(CombinedExportFile, SkipWritesNeitherKindAndStillRemovesThePieces) {
  CombineWorld w;
  w.settings.saveText = true;
  w.addPiece(0, 10, 'a', "x");
  std::filesystem::create_directories(w.out / "x.wav");
  w.alerts.answers = {OverrideAlertDialogResult::skip};
  w.combine();
  EXPECT_FALSE(std::filesystem::exists(w.out / "x.txt"));
  EXPECT_FALSE(std::filesystem::exists(w.out / "x(1).wav"));
  EXPECT_FALSE(std::filesystem::exists(w.pieces));
}

// Fault guarded: the probe deleted an existing file, and a failed joining left a partly written
// target and the pieces' folder behind.
TEST(CombinedExportFile, FailureKeepsTheExistingFileWholeAndRemovesThePieces) {
  CombineWorld w;
  TempDir::writeFile(w.out / "x.wav", "previous take");
  w.addPiece(0, 10, 'a', "x");
  w.audio.push_back(w.pieces / "missing.raw");
  w.combine();
  EXPECT_EQ(TempDir::readFile(w.out / "x.wav"), "previous take");
  EXPECT_FALSE(std::filesystem::exists(w.out / "x.wav_temp"));
  EXPECT_EQ(w.alerts.privilegeFailures, 1);
  EXPECT_TRUE(w.log.containsText("Exception occurred in CombinedExportFile::combineExportAudioFiles: #0\n "));
  EXPECT_FALSE(std::filesystem::exists(w.pieces));
}

TEST(CombinedExportFile, FailureAlertIsShownForEveryFailedJoining) {
  CombineWorld w;
  w.alerts.failureShown = true;
  w.audio.push_back(w.pieces / "missing.raw");
  w.combine();
  EXPECT_EQ(w.alerts.privilegeFailures, 1);
}

// Fault guarded: longer data was written with a wrapped 32-bit size.
TEST(CombinedExportFile, RefusesDataOverWhatAWaveHeaderHolds) {
  CombineWorld w;
  w.addPiece(0, 10, 'a', "x");
  // A sparse piece: its size counts, no disk space is used.
  std::filesystem::resize_file(w.audio[0], 0xFFFFFFFFull - 36 + 2);
  w.combine();
  EXPECT_FALSE(std::filesystem::exists(w.out / "x.wav"));
  EXPECT_EQ(w.alerts.privilegeFailures, 1);
  EXPECT_FALSE(std::filesystem::exists(w.pieces));
}

TEST(CombinedExportFile, TextInCodePage932) {
  CombineWorld w;
  w.settings.saveText = true;
  w.settings.textEncoding = GeneralTextEncoding::cp932;
  w.addPiece(0, 10, 'a', "あ");
  w.addPiece(1, 10, 'a', "い");
  w.combine();
  EXPECT_EQ(TempDir::readFile(w.out / "あい.txt"), "\x82\xA0\n\x82\xA2\n");
}

// The samples streamed during the run give the same files, names, alerts and logs as the pieces.
TEST(CombinedExportFile, StreamedSamplesGiveWhatThePiecesGive) {
  const std::vector<std::pair<const char*, std::function<void(CombineWorld&)>>> cases{
      {"three pieces with text",
       [](CombineWorld& w) {
         w.settings.saveText = true;
         w.addPiece(0, 48000, 'a', "こんにちは");
         w.addPiece(1, 24000, 'b', "一行目\n二行目");
         w.addPiece(3, 96000, 'c', "さようなら");
       }},
      {"no pieces", [](CombineWorld& w) { w.settings.saveText = true; }},
      {"naming rule",
       [](CombineWorld& w) {
         w.settings.filePathSelectionMode = GeneralFilePathSelectionMode::namingRule;
         w.settings.namingRule =
             AppSettingsSaveWaveNamingRule{.directory = w.out.path(), .file = "sub/{Number=3}_{Project}_{Text=10}"};
         w.addPiece(0, 10, 'a', "おはよう");
         w.addPiece(1, 20, 'b', "ございます");
       }},
      {"existing file replaced",
       [](CombineWorld& w) {
         TempDir::writeFile(w.out / "x.wav", "previous take");
         w.addPiece(0, 10, 'a', "x");
       }},
      {"accepted alternative",
       [](CombineWorld& w) {
         w.settings.saveText = true;
         std::filesystem::create_directories(w.out / "x.wav");
         w.addPiece(0, 10, 'a', "x");
       }},
      {"skipped",
       [](CombineWorld& w) {
         std::filesystem::create_directories(w.out / "x.wav");
         w.alerts.answers = {OverrideAlertDialogResult::skip};
         w.addPiece(0, 10, 'a', "x");
       }},
  };
  for (const auto& [name, setUp] : cases) {
    SCOPED_TRACE(name);
    CombineWorld pieces;
    CombineWorld streamed;
    setUp(pieces);
    setUp(streamed);
    pieces.combine();
    streamed.combineStreamed();
    EXPECT_EQ(streamed.exported(), pieces.exported());
    EXPECT_EQ(streamed.alerts.shown, pieces.alerts.shown);
    EXPECT_EQ(streamed.log.entries, pieces.log.entries);
  }
}

// Fault guarded: a run that ends before the joining (cancelled, failed) must leave no half-made
// combined file and no temporary name in the export folder.
TEST(CombinedExportFile, UnjoinedStreamLeavesNothingBehind) {
  TempDir out;
  {
    const auto stream = CombinedAudioStream::open(out.path());
    ASSERT_NE(stream, nullptr);
    stream->append(std::string(4800, 'a'));
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
  }
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

TEST(CombinedExportFile, FailedStreamKeepsTheExistingFileAndAlerts) {
  CombineWorld w;
  TempDir::writeFile(w.out / "x.wav", "previous take");
  w.addPiece(0, 10, 'a', "x");
  const auto stream = CombinedAudioStream::open(w.out.path());
  ASSERT_NE(stream, nullptr);
  stream->append(std::string(20, 'a'));
  stream->fail("No audio for the block at position 1");
  stream->append(std::string(20, 'b'));
  EXPECT_EQ(stream->dataLength(), 20u);
  test::finish(w.combiner.combineExportAudio(w.out.path(), *stream, {"x", "y"}));
  EXPECT_EQ(w.exported(), (std::map<std::string, std::string>{{"x.wav", "previous take"}}));
  EXPECT_EQ(w.alerts.privilegeFailures, 1);
  EXPECT_TRUE(w.log.containsText("No audio for the block at position 1"));
}

// A stream long enough to be flushed on its own thread while it grows: the file is whole, and one
// that is dropped unjoined while flushing leaves nothing and does not hang.
TEST(CombinedExportFile, StreamFlushedWhileItGrowsIsWhole) {
  TempDir out;
  const std::size_t piece = CombinedAudioStream::kFlushEvery / 3 + 1;
  std::string expected(44, 'h');
  {
    const auto stream = CombinedAudioStream::open(out.path());
    ASSERT_NE(stream, nullptr);
    for (char value : {'a', 'b', 'c', 'd', 'e', 'f', 'g'}) {
      stream->append(std::string(piece, value));
      expected += std::string(piece, value);
    }
    EXPECT_TRUE(stream->publish(out / "joined.wav", std::vector<std::uint8_t>(44, 'h')).ok());
    EXPECT_EQ(stream->dataLength(), 7 * piece);
  }
  EXPECT_EQ(TempDir::readFile(out / "joined.wav"), expected);
  {
    const auto dropped = CombinedAudioStream::open(out.path());
    ASSERT_NE(dropped, nullptr);
    for (int i = 0; i < 4; ++i) dropped->append(std::string(piece, 'x'));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()), std::filesystem::directory_iterator()), 1);
}

// The combined file replaces a target as every written file does: where a link leads, with the old
// file's permissions, and never a file marked read-only.
TEST(CombinedExportFile, StreamedFileReplacesAsEveryWrittenFileDoes) {
  TempDir out;
  std::filesystem::create_directories(out / "takes");
  TempDir::writeFile(out / "takes" / "joined.wav", "old");
  std::filesystem::permissions(out / "takes" / "joined.wav",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(out / "takes" / "joined.wav", out / "joined.wav");
  TempDir::writeFile(out / "kept.wav", "kept");
  std::filesystem::permissions(out / "kept.wav", std::filesystem::perms::owner_read);
  for (const char* name : {"joined.wav", "kept.wav"}) {
    const auto stream = CombinedAudioStream::open(out.path());
    ASSERT_NE(stream, nullptr);
    stream->append("ab");
    EXPECT_EQ(stream->publish(out / name, std::vector<std::uint8_t>(44, 'h')).ok(), name == std::string("joined.wav"));
  }
  EXPECT_TRUE(std::filesystem::is_symlink(out / "joined.wav"));
  EXPECT_EQ(TempDir::readFile(out / "takes" / "joined.wav"), std::string(44, 'h') + "ab");
  EXPECT_EQ(std::filesystem::status(out / "takes" / "joined.wav").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(TempDir::readFile(out / "kept.wav"), "kept");
}

TEST(CombinedExportFile, StreamNeedsAFolderThatCanHoldIt) {
  TempDir out;
  EXPECT_EQ(CombinedAudioStream::open(out / "missing"), nullptr);
}

// A target on another file system than the export folder cannot take the file's name: its bytes
// are copied there instead.
TEST(CombinedExportFile, StreamedFileReachesAnotherFileSystem) {
  const std::filesystem::path shared = "/dev/shm";
  TempDir out;
  struct stat outInfo {};
  struct stat sharedInfo {};
  if (::stat(shared.c_str(), &sharedInfo) != 0 || ::access(shared.c_str(), W_OK) != 0 ||
      ::stat(out.path().c_str(), &outInfo) != 0 || outInfo.st_dev == sharedInfo.st_dev) {
    GTEST_SKIP() << "no second writable file system";
  }
  const auto target = shared / ("combined-stream-test-" + std::to_string(::getpid()) + ".wav");
  const auto stream = CombinedAudioStream::open(out.path());
  ASSERT_NE(stream, nullptr);
  stream->append(std::string(3000000, 'a'));
  stream->append("bc");
  const std::vector<std::uint8_t> header(44, 'h');
  EXPECT_TRUE(stream->publish(target, header).ok());
  const std::string bytes = TempDir::readFile(target);
  std::filesystem::remove(target);
  EXPECT_EQ(bytes, std::string(44, 'h') + std::string(3000000, 'a') + "bc");
  EXPECT_FALSE(std::filesystem::exists(target.string() + "_temp"));
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

}  // namespace
}  // namespace tavrin
