#include "core/text/strict_utf8.h"

#include <QStringDecoder>

namespace tavrin {

std::optional<QString> decodeStrictUtf8(const std::string& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return std::nullopt;
  return text;
}

}  // namespace tavrin
