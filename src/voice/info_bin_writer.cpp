#include "voice/info_bin_writer.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/files/atomic_file.h"
#include "voice/info_bin.h"
#include "voice/internal/info_cipher.h"
#include "voice/internal/json_to_xml.h"

namespace tavrin {

using voice_internal::InfoCipher;

std::string InfoBinWriter::toXml(const VoiceDicInfo& info) {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["VoiceDicInfo"] = info.toJson();
  return voice_internal::JsonToXml::toXml(document);
}

std::string InfoBinWriter::encipher(std::string_view xml, std::string_view password) {
  return encipher(xml, password, InfoCipher::randomBytes(InfoCipher::saltSize),
                  InfoCipher::randomBytes(InfoCipher::ivSize));
}

std::string InfoBinWriter::encipher(std::string_view xml, std::string_view password, std::string_view salt,
                                    std::string_view iv) {
  if (salt.size() != InfoCipher::saltSize || iv.size() != InfoCipher::ivSize) {
    throw std::invalid_argument("The salt and the initialisation vector are 16 bytes each");
  }
  const std::string key = InfoCipher::deriveKey(InfoCipher::passwordBytes(password), salt);
  std::string file(salt);
  file.append(iv);
  file.append(InfoCipher::encrypt(InfoCipher::deflateRaw(xml), key, iv));
  return file;
}

Outcome InfoBinWriter::write(const std::filesystem::path& target, const VoiceDicInfo& info,
                             const InfoKeySource& keySource) {
  const auto password = keySource.password();
  if (!password) return Outcome::failure(std::string(InfoBin::noKeyMessage));
  try {
    return AtomicFile::write(target, encipher(toXml(info), *password));
  } catch (const std::exception& e) {
    return Outcome::failure(e.what());
  }
}

}  // namespace tavrin
