// User dictionaries in the stand-in engine's analysis: compiled word dictionaries, keyword
// replacement dictionaries (phrases, symbol pauses, external audio) and the old symbol format.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine_fixture.h"
#include "keyword_entry.h"

namespace tavrin::test {
namespace {

using Json = nlohmann::ordered_json;

class UserDictionaryTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    useLanguage();
  }

  std::filesystem::path writeText(const std::string& name, const std::string& text) {
    const auto path = dir.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::string entry(const std::string& keyword, const Json& sentence, const std::string& matchMode) {
    return keywordEntry(api->protectEncode, keyword, sentence, matchMode);
  }

  // The tags of the control at a timeline position of the first sentence.
  static std::vector<std::string> tagsAt(const Json& document, int64_t position) {
    for (const auto& control : document["body"]["sentences"][0]["controls"]) {
      if (control["position"] == position) return control["tags"].get<std::vector<std::string>>();
    }
    return {};
  }

  // The timeline index where the first sentence's phrase `k` begins.
  static int64_t phraseBegin(const Json& document, size_t k) {
    return document["body"]["sentences"][0]["accents"][k]["begin"].get<int64_t>();
  }
};

constexpr const char* kWordHeader =
    "# ComponentName=\"Morvek6\" ComponentVersion=\"1.0.0.0\" Type=\"Word\" Version=\"4.1\" Count=\"0\"\n";

TEST_F(UserDictionaryTest, CompiledWordDictionaryTakesEffectUntilUnloaded) {
  const auto text = writeText("user.wdic", std::string(kWordHeader) +
                                               "; a comment\n\n"
                                               "名詞-固有名詞-人名-一般;漆黒太郎;1;しっこくたろう;0-4,s1,1-3:*\n");
  const auto bin = dir.path() / "user.bwdic";
  ASSERT_EQ(api->wordDicToBin(bin.c_str(), text.c_str()), kOk);
  EXPECT_FALSE(std::filesystem::exists(bin.string() + "_temp"));
  const std::string before = renderDocument(compile("漆黒太郎は元気です"));
  ASSERT_EQ(api->loadUserWordDic(talker, "words", bin.c_str(), 0), kOk);
  EXPECT_EQ(api->loadUserWordDic(talker, "words", bin.c_str(), 0), kAlreadyLoaded);
  // The word's own two phrases and pause, its moras as written; the particle joins its last phrase.
  EXPECT_EQ(renderDocument(compile("漆黒太郎は元気です")), "シッコク[_1] タ'ロウワ ゲ'ンキデス*");
  EXPECT_EQ(api->unloadUserWordDic(talker, "words"), kOk);
  EXPECT_EQ(api->unloadUserWordDic(talker, "words"), kNoLoaded);
  EXPECT_EQ(renderDocument(compile("漆黒太郎は元気です")), before);
}

struct BadWordCase {
  const char* name;
  const char* text;
};

class BadWordDictionaryTest : public UserDictionaryTest, public ::testing::WithParamInterface<BadWordCase> {};

TEST_P(BadWordDictionaryTest, IsAFormatErrorAndWritesNothing) {
  const auto text = writeText("bad.wdic", GetParam().text);
  const auto bin = dir.path() / "bad.bwdic";
  EXPECT_EQ(api->wordDicToBin(bin.c_str(), text.c_str()), kFormat);
  EXPECT_FALSE(std::filesystem::exists(bin));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadWordDictionaryTest,
                         ::testing::Values(BadWordCase{"noHeader", "名詞-一般;東京;2000;トウキョウ;0-4:*\n"},
                                           BadWordCase{"sixFields", "#h\n名詞-一般;東京;2000;トウキョウ;0-4:*;x\n"},
                                           BadWordCase{"badPriority", "#h\n名詞-一般;東京;0;トウキョウ;0-4:*\n"},
                                           BadWordCase{"notKana", "#h\n名詞-一般;東京;2000;tokyo;0-4:*\n"},
                                           BadWordCase{"accentTooShort", "#h\n名詞-一般;東京;2000;トウキョウ;1-3:*\n"},
                                           BadWordCase{"noEndMark", "#h\n名詞-一般;東京;2000;トウキョウ;0-4\n"},
                                           BadWordCase{"pauseFirst", "#h\n名詞-一般;東京;2000;トウキョウ;s1,0-4:*\n"},
                                           BadWordCase{"notUtf8", "#h\n\xff\xfe;;\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDictionaryTest, WordDictionaryErrors) {
  const auto bin = dir.path() / "x.bwdic";
  EXPECT_EQ(api->wordDicToBin(bin.c_str(), (dir.path() / "missing.wdic").c_str()), kNoent);
  EXPECT_EQ(api->wordDicToBin(nullptr, "/x"), kInvalidArgument);
  EXPECT_EQ(api->loadUserWordDic(talker, "w", (dir.path() / "missing.bwdic").c_str(), 0), kNoent);
  const auto notCompiled = writeText("plain.bwdic", "#h\n");
  EXPECT_EQ(api->loadUserWordDic(talker, "w", notCompiled.c_str(), 0), kFormat);
}

TEST_F(UserDictionaryTest, KeywordDictionarySplicesPhrasesPausesAndAudio) {
  const Json phrase = {{"bos", "S"},
                       {"eos", "F"},
                       {"timeline",
                        {{{"type", "mora"}, {"mora", "タ"}, {"devoice", "auto"}},
                         {{"type", "mora"}, {"mora", "ブ"}, {"devoice", "auto"}},
                         {{"type", "pause"}, {"pause", "eos"}}}},
                       {"accents", {{{"begin", 0}, {"accentUp", 1}, {"accentDown", 1}, {"bound", "|0"}}}},
                       {"controls", {{{"position", 0}, {"tags", {"(VOLUME abslevel=1.5)"}}}}}};
  const auto path = writeText("user.pdic", std::string(R"({"contentType":"ekdic","version":[1,0,0]})") + "\n------\n" +
                                               entry("TAV", phrase, "boundary") + "\n------\n" +
                                               entry("☆", pauseSentence("SILENCE msec=350"), "any") + "\n------\n" +
                                               entry("チャイム", pauseSentence("AUDIO key=chime01"), "any") + "\n");
  ASSERT_EQ(api->loadUserEKeywordRepDicFromText(talker, path.c_str(), path.c_str()), kOk);
  EXPECT_EQ(api->loadUserEKeywordRepDicFromText(talker, path.c_str(), path.c_str()), kAlreadyLoaded);

  // Half-width text matches the keyword as the user wrote it; the entry's own phrase, accent and
  // tags come in as they stand.
  const Json phraseDocument = compile("TAVを使う");
  EXPECT_EQ(renderDocument(phraseDocument).substr(0, std::string("タ'ブ ").size()), "タ'ブ ");
  EXPECT_EQ(tagsAt(phraseDocument, 0), (std::vector<std::string>{"(VOLUME abslevel=1.5)"}));

  // A symbol pause: the phrase before it ends in a free pause, the silence stands on the next
  // phrase's first mora, where the reader looks for it.
  const Json pauseDocument = compile("今日は☆晴れ");
  EXPECT_EQ(renderDocument(pauseDocument), "キョ'ーワ[] ハレ'");
  EXPECT_EQ(tagsAt(pauseDocument, phraseBegin(pauseDocument, 1)), (std::vector<std::string>{"SILENCE msec=350"}));

  const Json audioDocument = compile("ここでチャイムが鳴る");
  EXPECT_EQ(tagsAt(audioDocument, phraseBegin(audioDocument, 1)), (std::vector<std::string>{"AUDIO key=chime01"}));

  ASSERT_EQ(api->unloadUserEKeywordRepDic(talker, path.c_str()), kOk);
  EXPECT_EQ(compile("今日は☆晴れ").dump().find("SILENCE"), std::string::npos);
}

TEST_F(UserDictionaryTest, BoundaryKeywordsOnlyMatchWholeWords) {
  const Json phrase = {
      {"bos", "S"},
      {"eos", "F"},
      {"timeline", {{{"type", "mora"}, {"mora", "ポ"}, {"devoice", "auto"}}, {{"type", "pause"}, {"pause", "eos"}}}},
      {"accents", {{{"begin", 0}, {"accentUp", 1}, {"accentDown", 1}, {"bound", "|0"}}}},
      {"controls", Json::array()}};
  const auto path = writeText("b.pdic", std::string(R"({"contentType":"ekdic","version":[1,0,0]})") + "\n------\n" +
                                            entry("京", phrase, "boundary") + "\n");
  ASSERT_EQ(api->loadUserEKeywordRepDicFromText(talker, "b", path.c_str()), kOk);
  // 京 inside 東京 is no word of its own: the phrase entry must not cut it.
  EXPECT_EQ(renderDocument(compile("東京")), "トーキョー");
}

TEST_F(UserDictionaryTest, BrokenKeywordDictionariesAreFormatErrors) {
  const std::string header = R"({"contentType":"ekdic","version":[1,0,0]})";
  for (const std::string& text :
       {std::string("------\n{}\n"), header + "\n------\n------\n", header + "\n------\n{\"keyword\":\"a\"}\n",
        header + "\n------\n{\"keyword\":\"a\",\"replace\":{\"imkana\":\"text\"}}\n",
        header + "\n------\n{\"keyword\":\"a\",\"replace\":{\"imkana\":{\"header\":{\"encryption\":\"vaxo-x1\"},"
                 "\"body\":\"@@\"}}}\n"}) {
    const auto path = writeText("broken.pdic", text);
    EXPECT_EQ(api->loadUserEKeywordRepDicFromText(talker, "broken", path.c_str()), kFormat) << text;
  }
  EXPECT_EQ(api->loadUserEKeywordRepDicFromText(talker, "gone", (dir.path() / "gone.pdic").c_str()), kNoent);
  // A file of the header alone, or of nothing, holds no entries.
  EXPECT_EQ(api->loadUserEKeywordRepDicFromText(talker, "header", writeText("h.pdic", header + "\n").c_str()), kOk);
  EXPECT_EQ(api->loadUserEKeywordRepDicFromText(talker, "empty", writeText("e.pdic", "").c_str()), kOk);
}

TEST_F(UserDictionaryTest, OldSymbolDictionaryConvertsToSymbolPauses) {
  const auto source = writeText("old.sdic", "# symbols\n☆\t350\n★\t80\n");
  const auto destination = dir.path() / "new.sdic";
  ASSERT_EQ(api->symbolDicToKeywordDic(source.c_str(), destination.c_str()), kOk);
  ASSERT_EQ(api->loadUserEKeywordRepDicFromText(talker, "s", destination.c_str()), kOk);
  const Json document = compile("今日は★晴れ");
  EXPECT_EQ(tagsAt(document, phraseBegin(document, 1)), (std::vector<std::string>{"SILENCE msec=80"}));

  EXPECT_EQ(api->symbolDicToKeywordDic(writeText("bad.sdic", "☆ 350\n").c_str(), destination.c_str()), kFormat);
  EXPECT_EQ(api->symbolDicToKeywordDic((dir.path() / "none").c_str(), destination.c_str()), kNoent);
}

}  // namespace
}  // namespace tavrin::test
