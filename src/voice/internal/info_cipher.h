#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin::voice_internal {

// The cipher of the voice info files, shared by the reader and the writer so both sides stay one
// scheme: PBKDF2-HMAC-SHA1 (1000 iterations, 16-byte key) over a 16-byte salt, AES-128-CBC with
// PKCS#7 padding, and a raw DEFLATE stream (no zlib or gzip header) inside. Byte strings throughout.
// Failures throw std::runtime_error.
struct InfoCipher {
  static constexpr std::size_t saltSize = 16;
  static constexpr std::size_t ivSize = 16;
  static constexpr std::size_t keySize = 16;
  static constexpr int iterations = 1000;

  // One byte per UTF-16 code unit of the password (its low eight bits).
  static std::string passwordBytes(std::string_view passwordUtf8);
  static std::string deriveKey(std::string_view passwordBytes, std::string_view salt);

  static std::string decrypt(std::string_view cipherText, std::string_view key, std::string_view iv);
  static std::string encrypt(std::string_view plain, std::string_view key, std::string_view iv);

  // Stops with an error once the output would pass maxOutputBytes: a few hundred kilobytes of
  // DEFLATE can stand for gigabytes.
  static std::string inflateRaw(std::string_view compressed, std::size_t maxOutputBytes);
  static std::string deflateRaw(std::string_view plain);

  static std::string randomBytes(std::size_t count);
};

}  // namespace tavrin::voice_internal
