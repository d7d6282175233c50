#pragma once

namespace tavrin {

// One entry of a module's text table: the Japanese and the English form of a text the user sees,
// UTF-8. A text that exists in Japanese only holds it in both places.
struct LocalizedText {
  const char* japanese;
  const char* english;

  const char* in(bool isJapanese) const { return isJapanese ? japanese : english; }
};

namespace LocalizedTextFunc {
// Whether the screens show Japanese: the language of the registered localised texts, Japanese while
// none is registered. UI thread.
bool screensAreJapanese();
}  // namespace LocalizedTextFunc

}  // namespace tavrin
