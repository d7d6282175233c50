#include "voice/info_bin.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>

#include <openssl/evp.h>
#include <QStringDecoder>
#include <nlohmann/json.hpp>

#include "core/json/xml_to_json_converter.h"
#include "voice/internal/info_cipher.h"

namespace tavrin {

namespace {

using voice_internal::InfoCipher;

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InfoBinError("Cannot open " + path.string());
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw InfoBinError("Cannot read " + path.string());
  return bytes;
}

void requireUtf8(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) throw InfoBinError("The info document is not valid UTF-8");
}

}  // namespace

VoiceDicInfo InfoBin::read(const std::filesystem::path& path, const InfoKeySource& keySource) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) throw InfoBinError(missingMessage);
  const std::string file = readAll(path);
  const std::size_t header = InfoCipher::saltSize + InfoCipher::ivSize;
  if (file.size() < header) throw InfoBinError("The info file is too short: " + std::to_string(file.size()) + " bytes");

  const auto password = keySource.password();
  if (!password) throw InfoBinError(noKeyMessage);

  const std::string_view all(file);
  try {
    const std::string key =
        InfoCipher::deriveKey(InfoCipher::passwordBytes(*password), all.substr(0, InfoCipher::saltSize));
    const std::string plain =
        InfoCipher::decrypt(all.substr(header), key, all.substr(InfoCipher::saltSize, InfoCipher::ivSize));
    const std::string xml = InfoCipher::inflateRaw(plain, maxDocumentBytes);
    requireUtf8(xml);
    return VoiceDicInfo::fromJson(XmlToJsonConverter::toJson(xml));
  } catch (const InfoBinError&) {
    throw;
  } catch (const std::exception& e) {
    throw InfoBinError(e.what());
  }
}

std::string InfoBin::digestOf(const std::filesystem::path& dicPath) {
  std::ifstream in(dicPath, std::ios::binary);
  if (!in) throw InfoBinError("Cannot open " + dicPath.string());
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha512(), nullptr) != 1) throw InfoBinError("SHA-512 failed");
  // Read in pieces: most dictionary files are far shorter than the prefix, and a buffer of the
  // prefix's full size would be cleared and faulted in for each voice at start-up.
  std::array<char, 64 * 1024> piece;
  std::size_t left = hashedPrefixBytes;
  while (left > 0 && in) {
    in.read(piece.data(), static_cast<std::streamsize>(std::min(left, piece.size())));
    if (in.bad()) throw InfoBinError("Cannot read " + dicPath.string());
    const auto count = static_cast<std::size_t>(in.gcount());
    if (EVP_DigestUpdate(context.get(), piece.data(), count) != 1) throw InfoBinError("SHA-512 failed");
    left -= count;
  }

  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestSize = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &digestSize) != 1) throw InfoBinError("SHA-512 failed");
  std::string encoded(4 * ((digestSize + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest, static_cast<int>(digestSize));
  encoded.resize(static_cast<std::size_t>(length));
  return encoded;
}

bool InfoBin::compareHash(const VoiceDicInfo& info, const std::filesystem::path& dicPath) {
  const std::string digest = digestOf(dicPath);
  return !info.hashCodeString().empty() && digest == info.hashCodeString();
}

}  // namespace tavrin
