#include <gtest/gtest.h>

#include <filesystem>

#include "engine/internal/morvek/dynamic_library.h"
#include "engine/internal/morvek/engine_functions.h"
#include "engine/internal/morvek/im_kana.h"
#include "engine/internal/morvek/morvek_binding.h"
#include "engine/internal/morvek/morvek_error.h"
#include "engine/internal/morvek/native_text.h"
#include "engine/internal/morvek/path_set.h"
#include "engine/internal/morvek/string_char_pointer.h"
#include "engine/internal/morvek/talker.h"
#include "fake_engine_fixture.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using test::FakeEngineTest;
using test::TempDir;

void expectLibraryNotFound(const std::function<void()>& call, const std::filesystem::path& path) {
  try {
    call();
    FAIL() << "no error";
  } catch (const MorvekError& error) {
    EXPECT_EQ(error.kind(), MorvekError::Kind::libraryNotFound);
    EXPECT_EQ(error.message(), "Dynamic library not found");
    EXPECT_EQ(error.path(), path);
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
}

TEST(MorvekBinding, CallBeforeAPathIsSetFailsWithLibraryNotFound) {
  auto binding = std::make_shared<MorvekBinding>("");
  expectLibraryNotFound([&] { Talker talker(binding); }, "");
}

TEST(MorvekBinding, MissingFileFailsWithLibraryNotFoundNamingThePath) {
  TempDir dir;
  const auto path = dir / "Lib" / "Morvek" / "libmorvek_engine.so";
  auto binding = std::make_shared<MorvekBinding>(path);
  expectLibraryNotFound([&] { binding->function<vaxo::Talker_new>(); }, path);
}

TEST(MorvekBinding, FileRemovedAfterOpeningFailsAtTheNextCall) {
  fake_engine::reset();
  TempDir dir;
  const auto path = dir / "libmorvek_engine.so";
  std::filesystem::create_symlink(TAVRIN_FAKE_ENGINE_PATH, path);
  auto binding = std::make_shared<MorvekBinding>(path);
  {
    PathSet pathSet(binding);
    EXPECT_EQ(pathSet.remove("k"), ErrorCode::ok);
    std::filesystem::remove(path);
    expectLibraryNotFound([&] { pathSet.remove("k"); }, path);
  }  // the wrapper still releases its object: the delete function was kept when it was made
  EXPECT_EQ(fake_engine::badDeletes(), 0);
}

TEST(MorvekBinding, FileThatIsNoLibraryFailsWithLibraryNotOpened) {
  TempDir dir;
  const auto path = dir / "libmorvek_engine.so";
  TempDir::writeFile(path, "not a shared object");
  MorvekBinding binding(path);
  try {
    binding.library();
    FAIL() << "no error";
  } catch (const MorvekError& error) {
    EXPECT_EQ(error.kind(), MorvekError::Kind::libraryNotOpened);
  }
}

TEST(MorvekBinding, MissingFunctionFailsWithFunctionNotFound) {
  MorvekBinding binding(TAVRIN_FAKE_ENGINE_PATH);
  try {
    binding.library()->symbol("vaxo_Talker_fly");
    FAIL() << "no error";
  } catch (const MorvekError& error) {
    EXPECT_EQ(error.kind(), MorvekError::Kind::functionNotFound);
    EXPECT_NE(std::string(error.what()).find("vaxo_Talker_fly"), std::string::npos);
  }
}

// A bare file name must not make the loader search its own folders for another library.
TEST(MorvekBinding, RelativePathIsOpenedFromTheWorkingFolderNotTheLoaderSearchPath) {
  TempDir dir;
  std::filesystem::create_symlink(TAVRIN_FAKE_ENGINE_PATH, dir / "libfake.so");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  auto library = DynamicLibrary::open("libfake.so");
  std::filesystem::current_path(previous);
  EXPECT_EQ(library->path(), dir / "libfake.so");
}

TEST(StringCharPointer, NullEngineTextReadsAsEmpty) {
  EXPECT_EQ(StringCharPointer::fromNative(nullptr), "");
  EXPECT_EQ(StringCharPointer::fromNative("版"), "版");
}

TEST(StringCharPointer, PathKeepsItsBytesAndEndsWithNul) {
  const std::string path = "/音声/ボイス.vaxovdic";
  const NativeCharPointer block = StringCharPointer::toNativeCharPointer(path);
  EXPECT_EQ(std::string(block.get()), path);
}

// A NUL inside a key or path would make the engine read a shorter, different name.
TEST(StringCharPointer, EmbeddedNulIsRefused) {
  using namespace std::string_literals;
  EXPECT_THROW(StringCharPointer::toNativeCharPointer("/a.txt\0/etc/passwd"s), MorvekError);
  EXPECT_THROW(NativeText("key\0other"s), MorvekError);
}

using NativeTextsTest = FakeEngineTest;

TEST_F(NativeTextsTest, NonAsciiKeysAndJapanesePathsReachTheEngineAsUtf8) {
  Talker talker(binding);
  EXPECT_EQ(talker.loadVoiceDic("声-ひかり", "/home/ユーザー/Voice/ひかり/ひかり.vaxovdic"), ErrorCode::ok);
  const auto args = fake_engine::lastArgs("vaxo_Talker_loadVoiceDic");
  EXPECT_EQ(args.at(1), "声-ひかり");
  EXPECT_EQ(args.at(2), "/home/ユーザー/Voice/ひかり/ひかり.vaxovdic");
}

TEST_F(NativeTextsTest, NullTextsFromTheEngineReadAsEmpty) {
  Talker talker(binding);
  ImKana imKana(binding);
  fake_engine::setNull("vaxo_Talker_getLangDicVersion");
  fake_engine::setNull("vaxo_TtsImKana_getJson");
  EXPECT_EQ(talker.getLangDicVersion("standard"), "");
  EXPECT_EQ(imKana.getJson(), "");
}

}  // namespace
}  // namespace tavrin
