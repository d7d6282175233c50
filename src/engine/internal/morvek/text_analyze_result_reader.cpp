#include "engine/internal/morvek/text_analyze_result_reader.h"

#include <QStringDecoder>
#include <string>

#include "engine/internal/morvek/morvek_error.h"
#include "engine/internal/morvek/native_layout.h"

namespace tavrin {

namespace {

std::string readUtf8(const char* text) {
  if (!text) throw MorvekError(MorvekError::Kind::invalidText, "Text analysis element without text");
  std::string bytes(text);
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoder works when its result is turned into a QString.
  const QString decoded = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) {
    throw MorvekError(MorvekError::Kind::invalidText, "Text analysis element text is not UTF-8");
  }
  return bytes;
}

template <typename Elm>
void checkList(std::int64_t count, const Elm* elements) {
  if (count < 0 || (count > 0 && !elements)) {
    throw MorvekError(MorvekError::Kind::invalidResult, "Text analysis result with a broken element list");
  }
}

}  // namespace

TextAnalyzeResult TextAnalyzeResultReader::read(const void* block) {
  if (!block) throw MorvekError(MorvekError::Kind::invalidResult, "Text analysis gave no result block");
  const auto& native = *static_cast<const native::TextAnalyzeResultNative*>(block);
  checkList(native.sentence.count, native.sentence.elements);
  checkList(native.highlight.count, native.highlight.elements);

  std::vector<SentenceAnalyzeResultElm> sentences;
  for (std::int64_t i = 0; i < native.sentence.count; ++i) {
    const auto& elm = native.sentence.elements[i];
    sentences.push_back({readUtf8(elm.text), elm.offset, elm.size});
  }
  std::vector<HighlightAnalyzeResultElm> highlights;
  for (std::int64_t i = 0; i < native.highlight.count; ++i) {
    const auto& elm = native.highlight.elements[i];
    highlights.push_back({readUtf8(elm.text), elm.value1, elm.value2, elm.size});
  }
  return TextAnalyzeResult{std::move(sentences), std::move(highlights)};
}

}  // namespace tavrin
