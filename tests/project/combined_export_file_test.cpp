#include "project/combined_export_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "export_fakes.h"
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
  w.settings = w.settings.withSaveText(true);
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
  w.settings = w.settings.withFilePathSelectionMode(GeneralFilePathSelectionMode::namingRule)
                   .withNamingRule(AppSettingsSaveWaveNamingRule{}
                                       .withDirectory(w.out.path())
                                       .withFile("{Number=3}_{Character}_{Project}_{Text=10}"));
  w.addPiece(0, 10, 'a', "おはよう");
  w.combine();
  EXPECT_TRUE(std::filesystem::exists(w.out / "{Number=3}_{Character}_proj_おはよう.wav"));
}

TEST(CombinedExportFile, NoPiecesGiveAHeaderOnlyFile) {
  CombineWorld w;
  w.settings = w.settings.withSaveText(true);
  w.combine();
  const std::string wave = TempDir::readFile(w.out / "{空のテキスト}.wav");
  EXPECT_EQ(wave.size(), 44u);
  EXPECT_EQ(le32(wave, 40), 0u);
  EXPECT_EQ(TempDir::readFile(w.out / "{空のテキスト}.txt"), "");
}

TEST(CombinedExportFile, AcceptedAlternativeGoesToTheExportFolder) {
  CombineWorld w;
  w.settings = w.settings.withFilePathSelectionMode(GeneralFilePathSelectionMode::namingRule)
                   .withNamingRule(AppSettingsSaveWaveNamingRule{}.withDirectory(w.out.path()).withFile("sub/take"));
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
  w.settings = w.settings.withSaveText(true);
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
  w.settings = w.settings.withSaveText(true).withTextEncoding(GeneralTextEncoding::cp932);
  w.addPiece(0, 10, 'a', "あ");
  w.addPiece(1, 10, 'a', "い");
  w.combine();
  EXPECT_EQ(TempDir::readFile(w.out / "あい.txt"), "\x82\xA0\n\x82\xA2\n");
}

}  // namespace
}  // namespace tavrin
