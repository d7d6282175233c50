#include "characters/view/illust_character_icon_source.h"

#include "characters/character_icon_func.h"

namespace tavrin {

QImage IllustCharacterIconSource::iconOf(const std::string& characterKey) const {
  const auto bytes = CharacterIconFunc::iconOf(characterKey, IconIllustSource::character, characters_, voices_, icons_);
  if (!bytes) return {};
  return QImage::fromData(QByteArray::fromStdString(*bytes));
}

}  // namespace tavrin
