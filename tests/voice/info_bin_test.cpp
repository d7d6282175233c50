/*
 * Checks the enciphered voice info file, the digest that ties a record to a dictionary file, and
 * the sources of the password. A record becomes XML, is enciphered by the writer and is read back
 * with a password from a key source; a failed read throws `InfoBinError`. Tests that need the
 * repository's key use the fixture, and the digest and key source tests need just a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "voice/info_bin.h"
#include "voice/info_bin_writer.h"
#include "voice/installed_info_key_source.h"
#include "voice_test_support.h"

namespace tavrin {
namespace {

using test::TempDir;

// Turns either outcome into text, so a test can compare messages directly. A file that reads
// without error gives `(read)`, and an exception of another type escapes and fails the test.
std::string messageOf(const std::filesystem::path& path, const InfoKeySource& keys) {
  try {
    InfoBin::read(path, keys);
  } catch (const InfoBinError& e) {
    return e.what();
  }
  return "(read)";
}

class InfoBinTest : public ::testing::Test {
 protected:
  // Writes with the fixture's keys, so a test can read the same file with another source to
  // provoke a failure.
  std::filesystem::path writeInfo(const std::string& name, const VoiceDicInfo& info) {
    const auto path = dir / name;
    EXPECT_EQ(InfoBinWriter::write(path, info, keys), Outcome::success());
    return path;
  }

  TempDir dir;
  FileInfoKeySource keys = test::repositoryKeySource();
};

// Other tests here dereference this password, so a missing key setting is reported on its own
// first.
TEST_F(InfoBinTest, RepositoryKeySettingIsReadable) { ASSERT_TRUE(keys.password().has_value()); }

TEST_F(InfoBinTest, WrittenFilesOfBothKindsReadBack) {
  const VoiceDicInfo base =
      VoiceDicInfo()
          .withName("葵")
          .withBackgroundColor("ff0080ff")
          .withStyles({StyleDefinition("a", "Joy", "ffff8000"), StyleDefinition("b", "Sad", "ff0000ff")})
          .withFeatureName("standin-aoi")
          .withHashCodeString("x");
  // The record's type is set to fit the file name, because the record read back must equal the one
  // written.
  for (const auto& [file, type] : {std::pair{"infox.bin", InfoType::infox}, std::pair{"info.bin", InfoType::info}}) {
    const VoiceDicInfo info = base.withInfoType(type);
    EXPECT_EQ(InfoBin::read(writeInfo(file, info), keys), info) << file;
  }
}

TEST_F(InfoBinTest, EachFileGetsItsOwnSaltAndIv) {
  const std::string a = InfoBinWriter::encipher("<VoiceDicInfo/>", "k");
  const std::string b = InfoBinWriter::encipher("<VoiceDicInfo/>", "k");
  // The first 32 bytes are the salt and the IV, 16 bytes each. Comparing just these shows that
  // they change from call to call, not merely the cipher text behind them.
  EXPECT_NE(a.substr(0, 32), b.substr(0, 32));
  const std::string salt(16, 's'), iv(16, 'i');
  // With both values given, the output is repeatable, which the test of damaged files relies on.
  EXPECT_EQ(InfoBinWriter::encipher("<VoiceDicInfo/>", "k", salt, iv),
            InfoBinWriter::encipher("<VoiceDicInfo/>", "k", salt, iv));
}

TEST_F(InfoBinTest, MissingFileFailsWithTheSameMessageForBothNames) {
  EXPECT_EQ(messageOf(dir / "info.bin", keys), "info.bin does not exist.");
  // The message says info.bin even when infox.bin was asked for.
  EXPECT_EQ(messageOf(dir / "infox.bin", keys), "info.bin does not exist.");
}

TEST_F(InfoBinTest, NoPasswordFailsWithTheKeyMessage) {
  // The file itself is valid, so the lack of a password is the sole reason for failure. A source
  // without one and a key file that does not exist end in the same message.
  const auto path = writeInfo("info.bin", VoiceDicInfo());
  EXPECT_EQ(messageOf(path, test::FixedKeySource(std::nullopt)), "keyを取得できませんでした");
  EXPECT_EQ(messageOf(path, FileInfoKeySource(dir / "no_such.key")), "keyを取得できませんでした");
}

TEST_F(InfoBinTest, WrongPasswordFailsLikeADamagedFile) {
  const auto path = writeInfo("info.bin", VoiceDicInfo().withName("a"));
  const std::string message = messageOf(path, test::FixedKeySource(*keys.password() + "x"));
  // The reader has no message of its own for a wrong password, so the test checks that it failed
  // and that neither the missing-file nor the missing-key message was used.
  EXPECT_NE(message, "(read)");
  EXPECT_NE(message, InfoBin::missingMessage);
  EXPECT_NE(message, InfoBin::noKeyMessage);
}

// Every damaged form must fail with an error, never read as a record or crash.
TEST_F(InfoBinTest, DamagedFilesFail) {
  const std::string password = *keys.password();
  // Fixed salt and IV so every run damages the same bytes.
  const std::string good = InfoBinWriter::encipher(InfoBinWriter::toXml(VoiceDicInfo()), password, std::string(16, 's'),
                                                   std::string(16, 'i'));
  // The cases reach further into the reader as they go: less than a header, a header alone, cut or
  // altered cipher text, and then correctly enciphered contents that are not an acceptable
  // document.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"20 bytes", good.substr(0, 20)},
      {"header only", good.substr(0, 32)},
      {"cipher text not a multiple of 16", good.substr(0, good.size() - 5)},
      {"last block cut off", good.substr(0, good.size() - 16)},
      {"a flipped byte in the first block",
       [&] {
         std::string b = good;
         // Bytes 0 to 31 are the header, so index 33 is the second byte of cipher text.
         b[33] ^= 0x40;
         return b;
       }()},
      {"not XML inside", InfoBinWriter::encipher("just text", password)},
      {"malformed UTF-8 inside",
       InfoBinWriter::encipher("<VoiceDicInfo><Name>\xff\xfe</Name></VoiceDicInfo>", password)},
      {"another root element", InfoBinWriter::encipher("<Voice><Name>a</Name></Voice>", password)},
      {"a field that does not read",
       InfoBinWriter::encipher("<VoiceDicInfo><Gender>x</Gender></VoiceDicInfo>", password)},
      // This crashed the reader with a stack overflow.
      {"nested 50,000 levels deep",
       [&] {
         std::string xml = "<VoiceDicInfo>";
         for (int i = 0; i < 50000; ++i) xml += "<a>";
         for (int i = 0; i < 50000; ++i) xml += "</a>";
         // The valid name after the nesting must not rescue the document; the whole file has to be
         // refused.
         return InfoBinWriter::encipher(xml + "<Name>n</Name></VoiceDicInfo>", password);
       }()},
  };
  for (const auto& c : cases) {
    TempDir::writeFile(dir / "info.bin", c.bytes);
    // An exception of another type would fail here too, since callers handle `InfoBinError`.
    EXPECT_THROW(InfoBin::read(dir / "info.bin", keys), InfoBinError) << c.what;
  }
}

// Guards the fault where a small info file inflated without a limit (past 2 GB from 611 kB).
TEST_F(InfoBinTest, DocumentThatInflatesPastTheCapIsRefused) {
  const std::string password = *keys.password();
  std::string padded = InfoBinWriter::toXml(VoiceDicInfo().withName("a"));
  // Finds the closing tag of the root, so the padding goes inside the element as harmless white
  // space. A 200-byte document, for example, would get 1,048,376 spaces and reach exactly
  // 1,048,576 bytes.
  const auto close = padded.rfind("</");
  const std::string atCap =
      padded.substr(0, close) + std::string(InfoBin::maxDocumentBytes - padded.size(), ' ') + padded.substr(close);
  TempDir::writeFile(dir / "info.bin", InfoBinWriter::encipher(atCap, password));
  EXPECT_EQ(InfoBin::read(dir / "info.bin", keys).name(), "a");

  // One more space after the root is still well-formed XML, so size is the only thing wrong.
  // Spaces compress well, so the limit has to apply to the inflated document and not to the file.
  TempDir::writeFile(dir / "info.bin", InfoBinWriter::encipher(atCap + " ", password));
  EXPECT_NE(messageOf(dir / "info.bin", keys).find("larger than 1048576 bytes"), std::string::npos);
}

TEST(InfoBinHashTest, DigestIsBase64OfSha512) {
  TempDir dir;
  TempDir::writeFile(dir / "abc", "abc");
  // SHA-512 gives 64 bytes, which Base64 writes as 88 characters ending in two padding signs.
  EXPECT_EQ(InfoBin::digestOf(dir / "abc"),
            "3a81oZNherrMQXNJriBBMRLm+k6JqX6iCp7u5ktV05ohkpkqJ0/BqDa6PCOj/uu9RU1EI2Q86A4qmslPpUyknw==");
}

TEST(InfoBinHashTest, OnlyTheFirstMebibyteCounts) {
  TempDir dir;
  std::string exact(InfoBin::hashedPrefixBytes, '\0');
  // Byte 9, for example, becomes 279 mod 251 = 28. As 251 is prime, the pattern does not line up
  // with buffer sizes that are powers of two.
  for (std::size_t i = 0; i < exact.size(); ++i) exact[i] = static_cast<char>(i * 31 % 251);
  TempDir::writeFile(dir / "exact", exact);
  TempDir::writeFile(dir / "longer", exact + "Z");
  std::string lastChanged = exact;
  // Flips the lowest bit of the last byte that still counts.
  lastChanged.back() ^= 1;
  TempDir::writeFile(dir / "last_changed", lastChanged);

  const std::string digest = InfoBin::digestOf(dir / "exact");
  EXPECT_EQ(InfoBin::digestOf(dir / "longer"), digest);        // the byte after 1 MiB is not hashed
  EXPECT_NE(InfoBin::digestOf(dir / "last_changed"), digest);  // the last byte of 1 MiB is
  const VoiceDicInfo info = VoiceDicInfo().withHashCodeString(digest);
  EXPECT_TRUE(InfoBin::compareHash(info, dir / "exact"));
  EXPECT_TRUE(InfoBin::compareHash(info, dir / "longer"));
  EXPECT_FALSE(InfoBin::compareHash(info, dir / "last_changed"));
}

TEST(InfoBinHashTest, ComparisonIsExactAndAnEmptyDigestNeverMatches) {
  TempDir dir;
  TempDir::writeFile(dir / "dic", "voice");
  const std::string digest = InfoBin::digestOf(dir / "dic");
  std::string lower = digest;
  // Base64 distinguishes upper and lower case, so this is a different digest. The cast matters
  // because `tolower` is undefined for negative values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_FALSE(InfoBin::compareHash(VoiceDicInfo().withHashCodeString(lower), dir / "dic"));
  // A default record has no digest, and that counts as a mismatch rather than as nothing to check.
  EXPECT_FALSE(InfoBin::compareHash(VoiceDicInfo(), dir / "dic"));
  // A directory cannot be hashed, so the comparison throws instead of returning false.
  EXPECT_THROW(InfoBin::compareHash(VoiceDicInfo().withHashCodeString(digest), dir.path()), InfoBinError);
}

TEST(InfoKeySourceTest, FileKeyIsTrimmedAndBlankGivesNothing) {
  TempDir dir;
  // Spaces in front and the Windows line ending must both go, or the password would not match.
  TempDir::writeFile(dir / "k", "  secret-key\r\n");
  TempDir::writeFile(dir / "blank", "\n");
  EXPECT_EQ(FileInfoKeySource(dir / "k").password(), "secret-key");
  EXPECT_EQ(FileInfoKeySource(dir / "blank").password(), std::nullopt);
  EXPECT_EQ(FileInfoKeySource(dir / "none").password(), std::nullopt);
}

TEST(InfoKeySourceTest, EnvironmentOverridesTheInstalledFile) {
  TempDir dir;
  TempDir::writeFile(dir / "voice_info.key", "from-file\n");
  // One source serves all the checks below, which shows that the variable is looked up on each
  // `password()` call and not at construction.
  const InstalledInfoKeySource source(dir.path());
  const char* saved = std::getenv(InstalledInfoKeySource::environmentVariable);
  // The text is copied because later `setenv` and `unsetenv` calls can invalidate the pointer from
  // `getenv`.
  const std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;

  unsetenv(InstalledInfoKeySource::environmentVariable);
  EXPECT_EQ(source.password(), "from-file");
  setenv(InstalledInfoKeySource::environmentVariable, "from-env", 1);
  EXPECT_EQ(source.password(), "from-env");
  // An empty variable counts as unset, so the file is used again.
  setenv(InstalledInfoKeySource::environmentVariable, "", 1);
  EXPECT_EQ(source.password(), "from-file");

  // Puts the environment back for later tests in this process. The checks above use `EXPECT_` so
  // that a failure still reaches this point.
  if (restore) {
    setenv(InstalledInfoKeySource::environmentVariable, restore->c_str(), 1);
  } else {
    unsetenv(InstalledInfoKeySource::environmentVariable);
  }
}

}  // namespace
}  // namespace tavrin
