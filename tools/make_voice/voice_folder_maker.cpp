/*
 * Turns a voice plan into files on disk. The plan is checked first, so a bad key, colour or style
 * name, or a missing password, is reported before anything is written. The voice file comes next,
 * because the info file carries a digest of its finished bytes, and the illustrations come last.
 * Helpers report failure by exception or by outcome, and both end as an empty result with a
 * message. Files already written when a later step fails stay in the folder.
 */
#include "voice_folder_maker.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <zip.h>

#include "core/files/atomic_file.h"
#include "illust_picture_maker.h"
#include "synth/voice_file.h"
#include "voice/info_bin.h"
#include "voice/info_bin_writer.h"
#include "voice/voice_dic_info.h"

namespace tavrin {

namespace {

namespace fs = std::filesystem;

// The key becomes both a folder name and a file name stem, so separators and the dot names, which
// would point to another folder, are refused: "a/b" fails, "a.b" passes.
bool isPlainKey(const std::string& key) {
  if (key.empty() || key == "." || key == "..") return false;
  return key.find('/') == std::string::npos && key.find('\\') == std::string::npos &&
         key.find('\0') == std::string::npos;
}

bool isColorText(const std::string& color) {
  return color.size() == 8 && color.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Style values are passed by position, so their order must follow the fields of VoiceStyle. Names
// and sample rate come from the same plan as in info(), which keeps the voice file and the info
// file in agreement.
standin::VoiceParameters voiceParameters(const VoiceFolderPlan& voice) {
  std::vector<standin::VoiceStyle> styles;
  for (const VoiceStylePlan& style : voice.styles) {
    styles.push_back(standin::VoiceStyle{style.name, style.pitchSemitones, 1.0, style.rateFactor, style.volumeFactor,
                                         style.brightness});
  }
  return standin::VoiceParameters{}
      .withName(voice.displayName)
      .withBasePitchHz(voice.basePitchHz)
      .withPitchRangeSemitones(voice.pitchRangeSemitones)
      .withMoraRatePerSecond(voice.moraRatePerSecond)
      .withVoiceVariant(voice.voiceVariant)
      .withSampleRate(voice.sampleRate)
      .withStyles(std::move(styles));
}

// `digest` must come from the voice file as it finally stands on disk. With no feature name, key
// "abc" gives "standin-abc".
VoiceDicInfo info(const VoiceFolderPlan& voice, std::string digest) {
  std::vector<StyleDefinition> styles;
  for (const VoiceStylePlan& style : voice.styles) styles.emplace_back(style.name, style.displayName, style.color);
  return VoiceDicInfo()
      .withSamplesPerSec(voice.sampleRate)
      .withLanguage(Language::japanese)
      .withDialect(voice.dialect)
      .withName(voice.displayName)
      .withGender(voice.gender)
      .withBackgroundColor(voice.color)
      .withStyles(std::move(styles))
      .withProsodyInjection(ProsodyInjection::enabled)
      .withNames({voice.displayName})
      .withFeatureName(voice.featureName.empty() ? "standin-" + voice.key : voice.featureName)
      .withHashCodeString(std::move(digest))
      .withInfoType(voice.infoType)
      .withChangeIllust(ChangeIllust::allowed);
}

// Drops the alpha digits: "ff102030" becomes 0x102030. std::stoul throws on text that is not a
// number, so the colour has to pass isColorText first.
unsigned rgbOf(const std::string& color) { return static_cast<unsigned>(std::stoul(color, nullptr, 16) & 0xffffffu); }

void writeOrThrow(const fs::path& target, const std::string& bytes) {
  if (const Outcome written = AtomicFile::write(target, bytes); written.failed()) {
    throw std::runtime_error(written.error());
  }
}

void writeIllust(const fs::path& folder, const VoiceFolderPlan& voice) {
  std::error_code ignored;
  if (voice.illust == IllustStorage::none) return;
  auto entries = IllustPictureMaker::pictures(rgbOf(voice.color));
  if (voice.illust == IllustStorage::package) {
    // Exactly enough for "#", six digits and the terminating null; the mask in rgbOf keeps the
    // number within six digits.
    char color[8];
    std::snprintf(color, sizeof color, "#%06x", rgbOf(voice.color));
    entries.emplace_back("bgcolor.txt", std::string(color) + "\n");
    entries.emplace_back("readme.txt", voice.displayName + "\n");
    writeOrThrow(folder / "images.dat", VoiceFolderMaker::zipBytes(entries));
    return;
  }
  fs::remove(folder / "images.dat", ignored);
  for (const auto& [name, bytes] : entries) {
    const fs::path target = folder / "images" / name;
    // Entry names contain folders, so "N/OpenEyes/1_1_0.png" needs images/N/OpenEyes to exist
    // before the write.
    fs::create_directories(target.parent_path());
    writeOrThrow(target, bytes);
  }
}

// Drops this code's own reference to the zip source on every way out, exceptions included.
struct ZipSourceDeleter {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};

}  // namespace

std::string VoiceFolderMaker::zipBytes(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, ZipSourceDeleter> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!buffer) throw std::runtime_error("No zip buffer");
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error(zip_error_strerror(&error));
  // The archive would free the buffer on close; it stays ours to read back.
  zip_source_keep(buffer.get());
  for (const auto& [name, bytes] : entries) {
    // The source refers to `bytes` without copying, and the data is read only in zip_close, so
    // `entries` must stay alive and unchanged until then.
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!data || zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // A successful add hands the source to the archive; after a failed one it is still ours to
      // free.
      if (data) zip_source_free(data);
      // The text belongs to the archive, so it is copied before the archive is discarded.
      const std::string message = zip_strerror(archive);
      zip_discard(archive);
      throw std::runtime_error(message);
    }
  }
  if (zip_close(archive) != 0) {
    const std::string message = zip_strerror(archive);
    // A failed close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    throw std::runtime_error(message);
  }
  zip_source_t* source = buffer.get();
  if (zip_source_open(source) != 0) throw std::runtime_error("Cannot read the zip buffer");
  std::string bytes;
  char chunk[16384];
  zip_int64_t count = 0;
  // Zero ends the data and a negative count is an error, told apart after the loop. An archive of
  // 40000 bytes could arrive as 16384, 16384 and 7232.
  while ((count = zip_source_read(source, chunk, sizeof chunk)) > 0)
    bytes.append(chunk, static_cast<std::size_t>(count));
  zip_source_close(source);
  if (count < 0) throw std::runtime_error("Cannot read the zip buffer");
  return bytes;
}

std::optional<std::filesystem::path> VoiceFolderMaker::make(const std::filesystem::path& dictionaryDir,
                                                            const VoiceFolderPlan& voice,
                                                            const InfoKeySource& keySource, std::string* error) {
  // Callers may pass a null `error` when they only need to know whether it worked.
  auto fail = [&](const std::string& message) -> std::optional<std::filesystem::path> {
    if (error) *error = message;
    return std::nullopt;
  };
  if (!isPlainKey(voice.key)) return fail("The voice key must be a plain folder name: " + voice.key);
  // Asked here only to fail early; the key source itself goes on to the info writer.
  if (!keySource.password()) return fail(InfoBin::noKeyMessage);
  if (!isColorText(voice.color)) return fail("A colour must be eight hexadecimal digits AARRGGBB: " + voice.color);
  for (const VoiceStylePlan& style : voice.styles) {
    if (style.name.empty()) return fail("A style needs a name");
    if (!isColorText(style.color)) return fail("A colour must be eight hexadecimal digits AARRGGBB: " + style.color);
  }
  // Directory creation, writeOrThrow and zipBytes can throw; the catch below turns that into the
  // same result as the other failures.
  try {
    const fs::path folder = dictionaryDir / "Voice" / voice.key;
    fs::create_directories(folder);
    const fs::path voiceFile = folder / (voice.key + ".vaxovdic");
    if (const auto written = standin::VoiceFile::write(voiceFile, voiceParameters(voice)); written.failed()) {
      return fail(written.error());
    }

    const bool infox = voice.infoType == InfoType::infox;
    std::error_code ignored;
    // Uses the error_code overload, so a failed removal does not stop the run.
    fs::remove(folder / (infox ? "info.bin" : "infox.bin"), ignored);
    if (const Outcome written = InfoBinWriter::write(folder / (infox ? "infox.bin" : "info.bin"),
                                                     info(voice, InfoBin::digestOf(voiceFile)), keySource);
        written.failed()) {
      return fail(written.error());
    }
    writeIllust(folder, voice);
    return folder;
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

}  // namespace tavrin
