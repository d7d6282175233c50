// The stand-in's intermediate-language text, byte for byte: the engine writes the document as
// text without building a JSON tree, and that text must stay what the tree-building writer gave.
// tests/standin/data/imkana_corpus.json holds that writer's output for a corpus of sentences
// (plain prose, numbers, mixed scripts, keyword dictionary splices with tags that need escapes).
// After a deliberate change of the analysis, rewrite it with TAVRIN_WRITE_IMKANA_CORPUS=1 and
// review the difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "analysis/imkana_text_writer.h"
#include "engine_fixture.h"
#include "keyword_entry.h"
#include "reading_cases.h"

namespace tavrin::test {
namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> corpusTexts() {
  std::vector<std::string> texts;
  for (const auto& table : {readingCases(), joinedPhraseCases(), numberContextCases(), mixedTextCases()}) {
    for (const auto& c : table) texts.push_back(c.text);
  }
  const std::string paragraph =
      "今日は良い天気ですね。東京タワーに行きたいですか？2024年、AIの研究をしています。"
      "コンピューターを使って、三百五十円を払った。昨日は雨でしたが、明日は晴れるでしょう。"
      "この本を読んでいる人は、3人で10本のペンを買いました。USBメモリをパソコンに差してください。\n";
  texts.push_back(paragraph + paragraph);
  texts.push_back("");
  texts.push_back("　。、");
  // Keyword dictionary entries (below): a phrase with a tag, a symbol pause, a tag that needs
  // escapes, a keyword that is the whole sentence.
  texts.push_back("TAVを使う。今日は☆晴れ");
  texts.push_back("ここでチャイムが鳴る！☆");
  texts.push_back("☆");
  return texts;
}

class ImKanaTextOutputTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    useLanguage();
    const Json phrase = {{"bos", "S"},
                         {"eos", "F"},
                         {"timeline",
                          {{{"type", "mora"}, {"mora", "タ"}, {"devoice", "auto"}},
                           {{"type", "mora"}, {"mora", "ブ"}, {"devoice", "D"}},
                           {{"type", "pause"}, {"pause", "eos"}}}},
                         {"accents", {{{"begin", 0}, {"accentUp", 1}, {"accentDown", 1}, {"bound", "|0"}}}},
                         {"controls", {{{"position", 0}, {"tags", {"(VOLUME abslevel=1.5)"}}}}}};
    const auto path = dir.path() / "corpus.pdic";
    std::ofstream(path, std::ios::binary) << R"({"contentType":"ekdic","version":[1,0,0]})"
                                          << "\n------\n"
                                          << entry("TAV", phrase, "boundary") << "\n------\n"
                                          << entry("☆", pauseSentence("SILENCE msec=350"), "any") << "\n------\n"
                                          << entry("チャイム", pauseSentence("AUDIO key=\"c\\h\"\t01"), "any") << "\n";
    ASSERT_EQ(api->loadUserEKeywordRepDicFromText(talker, "corpus", path.c_str()), kOk);
  }

  std::string entry(const std::string& keyword, const Json& sentence, const std::string& matchMode) {
    return keywordEntry(api->protectEncode, keyword, sentence, matchMode);
  }

  std::string compileText(const std::string& text) {
    void* imkana = api->imKanaNew();
    EXPECT_EQ(api->compileToImkana(talker, imkana, text.c_str(), 0), kOk) << text;
    std::string out = api->imKanaGetJson(imkana);
    api->imKanaDelete(imkana);
    return out;
  }
};

TEST_F(ImKanaTextOutputTest, CorpusTextIsByteIdenticalToTheTreeWriter) {
  if (std::getenv("TAVRIN_WRITE_IMKANA_CORPUS")) {
    Json corpus = Json::array();
    for (const auto& text : corpusTexts()) corpus.push_back({{"text", text}, {"imkana", compileText(text)}});
    std::ofstream(IMKANA_CORPUS_PATH, std::ios::binary) << corpus.dump(1) << "\n";
    GTEST_SKIP() << "corpus written to " << IMKANA_CORPUS_PATH;
  }
  std::ifstream file(IMKANA_CORPUS_PATH, std::ios::binary);
  ASSERT_TRUE(file) << IMKANA_CORPUS_PATH;
  const Json corpus = Json::parse(file);
  ASSERT_EQ(corpus.size(), corpusTexts().size()) << "the corpus file is out of date";
  for (const auto& item : corpus) {
    EXPECT_EQ(compileText(item["text"].get<std::string>()), item["imkana"].get<std::string>()) << item["text"];
  }
}

// Whatever the analysis makes of a text, the document is the compact form the JSON library
// writes: parsing and dumping it again changes no byte (key order, escapes, number form).
TEST_F(ImKanaTextOutputTest, DocumentIsInCompactDumpForm) {
  for (const auto& text : corpusTexts()) {
    const std::string out = compileText(text);
    EXPECT_EQ(Json::parse(out).dump(), out) << text;
  }
}

struct EscapeCase {
  const char* name;
  std::string text;
};

// Guards the escapes of strings that come from dictionaries (tags, moras) against the JSON
// library's own: quotes, backslashes, every control character, multi-byte text, DEL.
TEST(ImKanaTextWriterTest, StringsAreEscapedAsTheJsonLibraryDoes) {
  std::string controls;
  for (char c = 1; c < 0x20; ++c) controls.push_back(c);
  const EscapeCase cases[] = {
      {"plain", "AUDIO key=chime01"},   {"quotes and backslashes", R"(a"b\c\\"")"},
      {"control characters", controls}, {"kana and emoji", "キャ\u30fc🎵"},
      {"DEL and slash", "\x7f/"},       {"empty", ""},
  };
  const std::string empty = standin::ImKanaTextWriter().finish();
  const std::string listStart = empty.substr(0, empty.size() - 3);  // up to "sentences":[
  for (const auto& c : cases) {
    standin::ImKanaTextWriter writer;
    writer.beginSentence();
    writer.string(c.text);
    writer.raw(',');
    writer.integer(-1234567890123);
    writer.endSentence();
    EXPECT_EQ(writer.finish(), listStart + "{" + Json(c.text).dump() + ",-1234567890123}]}}") << c.name;
  }
}

TEST(ImKanaTextWriterTest, EmptyDocumentIsTheLibrarysCompactForm) {
  Json document;
  document["header"] = {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", "plain"}};
  document["body"]["sentences"] = Json::array();
  EXPECT_EQ(standin::ImKanaTextWriter().finish(), document.dump());
}

}  // namespace
}  // namespace tavrin::test
