// The stand-in engine's dictionary files. The first byte picks the reader: the voice file, the
// language dictionary, the keyword (phrase and symbol-pause) dictionary, the word dictionary's
// lines and its compiled form.
#include <exception>

#include "fuzz_input.h"
#include "keyword_dictionary.h"
#include "lang_dictionary.h"
#include "synth/voice_file.h"
#include "user_word_dictionary.h"
#include "voice_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrin;
  if (size == 0) return 0;
  const std::string text(fuzz::text(data + 1, size - 1));
  try {
    switch (data[0] % 5) {
      case 0: {
        (void)standin::VoiceFile::parse(text);
        std::shared_ptr<const standin::VoiceDictionary> voice;
        (void)standin::VoiceDictionary::load("v", fuzz::inputFile(text, "v.vaxovdic"), voice);
        break;
      }
      case 1: {
        std::shared_ptr<const standin::LangDictionary> lang;
        (void)standin::LangDictionary::load("l", fuzz::inputFile(text, "l.vaxoldic"), lang);
        break;
      }
      case 2: {
        std::shared_ptr<const standin::KeywordDictionary> keywords;
        (void)standin::KeywordDictionary::parse(text, keywords);
        break;
      }
      case 3: {
        standin::UserWord word;
        std::size_t start = 0;
        while (start <= text.size()) {
          const std::size_t end = std::min(text.find('\n', start), text.size());
          (void)standin::UserWordDictionary::parseLine(text.substr(start, end - start), word);
          start = end + 1;
        }
        const auto source = fuzz::inputFile(text, "words.txt");
        (void)standin::UserWordDictionary::compile(source, fuzz::workFolder() / "words.bin");
        break;
      }
      default: {
        std::shared_ptr<const standin::UserWordDictionary> words;
        (void)standin::UserWordDictionary::load(fuzz::inputFile(text, "compiled.bin"), words);
        break;
      }
    }
  } catch (const std::exception&) {
  }
  return 0;
}
