#include "voice/internal/info_cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>
#include <QString>

namespace tavrin::voice_internal {

namespace {

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

std::string runCipher(std::string_view input, std::string_view key, std::string_view iv, int encrypting) {
  if (key.size() != InfoCipher::keySize || iv.size() != InfoCipher::ivSize) {
    throw std::runtime_error("Wrong key or initialisation vector length");
  }
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) throw std::runtime_error("No cipher context");
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytes(key), bytes(iv), encrypting) != 1) {
    throw std::runtime_error("Cipher initialisation failed");
  }
  std::string output(input.size() + 16, '\0');
  int written = 0;
  if (EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written, bytes(input),
                       static_cast<int>(input.size())) != 1) {
    throw std::runtime_error("Cipher failed");
  }
  int last = 0;
  if (EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &last) != 1) {
    throw std::runtime_error(encrypting ? "Cipher failed" : "Wrong padding after deciphering");
  }
  output.resize(static_cast<std::size_t>(written + last));
  return output;
}

// Owns an initialised z_stream and ends it in either direction.
class ZStream {
 public:
  explicit ZStream(bool deflating) : deflating_(deflating) {
    const int result = deflating ? deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY)
                                 : inflateInit2(&stream_, -15);
    if (result != Z_OK) throw std::runtime_error("zlib initialisation failed");
  }
  ~ZStream() { deflating_ ? deflateEnd(&stream_) : inflateEnd(&stream_); }
  ZStream(const ZStream&) = delete;
  ZStream& operator=(const ZStream&) = delete;
  z_stream* operator->() { return &stream_; }
  z_stream* get() { return &stream_; }

 private:
  z_stream stream_{};
  bool deflating_;
};

}  // namespace

std::string InfoCipher::passwordBytes(std::string_view passwordUtf8) {
  const QString text = QString::fromUtf8(passwordUtf8.data(), static_cast<qsizetype>(passwordUtf8.size()));
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar unit : text) result.push_back(static_cast<char>(unit.unicode() & 0xff));
  return result;
}

std::string InfoCipher::deriveKey(std::string_view passwordBytes, std::string_view salt) {
  std::string key(keySize, '\0');
  if (PKCS5_PBKDF2_HMAC(passwordBytes.data(), static_cast<int>(passwordBytes.size()), bytes(salt),
                        static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(keySize),
                        reinterpret_cast<unsigned char*>(key.data())) != 1) {
    throw std::runtime_error("Key derivation failed");
  }
  return key;
}

std::string InfoCipher::decrypt(std::string_view cipherText, std::string_view key, std::string_view iv) {
  if (cipherText.empty() || cipherText.size() % 16 != 0) {
    throw std::runtime_error("The cipher text length is not a multiple of 16");
  }
  return runCipher(cipherText, key, iv, 0);
}

std::string InfoCipher::encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return runCipher(plain, key, iv, 1);
}

std::string InfoCipher::inflateRaw(std::string_view compressed, std::size_t maxOutputBytes) {
  ZStream stream(false);
  stream->next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(compressed.data()));
  stream->avail_in = static_cast<uInt>(compressed.size());
  std::string output;
  char buffer[16384];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream->next_out = reinterpret_cast<Bytef*>(buffer);
    stream->avail_out = sizeof buffer;
    result = inflate(stream.get(), Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) throw std::runtime_error("Broken DEFLATE stream");
    const std::size_t produced = sizeof buffer - stream->avail_out;
    if (produced > maxOutputBytes - output.size()) {
      throw std::runtime_error("The inflated document is larger than " + std::to_string(maxOutputBytes) + " bytes");
    }
    output.append(buffer, produced);
    if (result == Z_OK && stream->avail_in == 0 && stream->avail_out != 0) {
      throw std::runtime_error("Broken DEFLATE stream: it ends early");
    }
  }
  return output;
}

std::string InfoCipher::deflateRaw(std::string_view plain) {
  ZStream stream(true);
  stream->next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(plain.data()));
  stream->avail_in = static_cast<uInt>(plain.size());
  std::string output;
  char buffer[16384];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream->next_out = reinterpret_cast<Bytef*>(buffer);
    stream->avail_out = sizeof buffer;
    result = deflate(stream.get(), Z_FINISH);
    if (result == Z_STREAM_ERROR) throw std::runtime_error("Compression failed");
    output.append(buffer, sizeof buffer - stream->avail_out);
  }
  return output;
}

std::string InfoCipher::randomBytes(std::size_t count) {
  std::string result(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(result.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("No random bytes");
  }
  return result;
}

}  // namespace tavrin::voice_internal
