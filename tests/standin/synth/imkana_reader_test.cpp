#include "synth/imkana_reader.h"

#include <gtest/gtest.h>

#include "imkana_builder.h"

namespace standin {
namespace {

using test::PhraseSpec;
using test::SentenceSpec;

std::vector<ProsodyItemKind> kinds(const ProsodySentence& s) {
  std::vector<ProsodyItemKind> out;
  for (const auto& i : s.items) out.push_back(i.kind);
  return out;
}

std::vector<const ProsodyMora*> moras(const ProsodyUtterance& u) {
  std::vector<const ProsodyMora*> out;
  for (const auto& s : u.sentences) {
    for (const auto& i : s.items) {
      if (i.kind == ProsodyItemKind::mora) out.push_back(&i.mora);
    }
  }
  return out;
}

TEST(ImKanaReaderTest, AccentLevelsFollowTheAccentPositions) {
  struct Case {
    int up, down;
    std::vector<bool> high;
  };
  const Case cases[] = {{0, 0, {false, false, false, false}},
                        {1, 1, {true, false, false, false}},
                        {2, 0, {false, true, true, true}},
                        {2, 3, {false, true, true, false}}};
  for (const auto& c : cases) {
    const auto r =
        ImKanaReader::read(test::imkana({SentenceSpec{{PhraseSpec{{"ア", "イ", "ウ", "エ"}, c.up, c.down}}}}));
    ASSERT_EQ(r.error, ImKanaReadError::none) << r.message;
    std::vector<bool> high;
    for (const auto* m : moras(r.utterance)) high.push_back(m->high);
    EXPECT_EQ(high, c.high) << c.up << "/" << c.down;
  }
}

// A parameter tag's value lasts until the next tag of its kind, across phrases and sentences.
TEST(ImKanaReaderTest, ParameterTagsLastUntilTheNextOfTheirKind) {
  PhraseSpec a{{"ア", "イ"}, 1, 1};
  a.moraTags[1] = {"(VOLUME abslevel=1.5)", "Spd ABSSPEED=2.0", "(STYLE color=\"x:0.50,y:0.25\")"};
  PhraseSpec b{{"ウ", "エ"}, 1, 1, "eos"};
  b.moraTags[1] = {"(VOLUME revert)", "(STYLE color=\"y:1.00\")"};
  PhraseSpec c{{"オ"}, 1, 1, "eos"};
  const auto r = ImKanaReader::read(test::imkana({SentenceSpec{{a, b}}, SentenceSpec{{c}}}));
  ASSERT_EQ(r.error, ImKanaReadError::none) << r.message;
  const auto m = moras(r.utterance);
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0]->values, ProsodyValues{});
  EXPECT_EQ(m[1]->values.volume, 1.5);
  EXPECT_EQ(m[2]->values.speed, 2.0);
  EXPECT_EQ(m[3]->values.volume, std::nullopt);
  EXPECT_EQ(m[4]->values.speed, 2.0) << "values carry into the next sentence";
  const std::vector<StyleValue> styles = {{"x", 0.5}, {"y", 1.0}};
  EXPECT_EQ(m[4]->values.styles, styles);
}

TEST(ImKanaReaderTest, SilencesAudioAndBookmarksStandInSpokenOrder) {
  PhraseSpec a{{"ア", "イ"}, 1, 1, ""};
  PhraseSpec b{{"ウ", "エ"}, 1, 1, "_1"};
  b.moraTags[0] = {"(SILENCE msec=300)", "AUDIO key=chime", "(BOOKMARK mark=PlaybackPos)", "(Pau msec=20)"};
  b.pauseTags = {"(SILENCE msec=700)"};
  PhraseSpec c{{"オ"}, 1, 1, ""};
  c.moraTags[0] = {"(SILENCE msec=900)"};
  const auto r = ImKanaReader::read(test::imkana({SentenceSpec{{a, b, c}}}));
  ASSERT_EQ(r.error, ImKanaReadError::none) << r.message;
  const auto& s = r.utterance.sentences[0];
  using K = ProsodyItemKind;
  EXPECT_EQ(kinds(s), (std::vector<K>{K::mora, K::mora, K::silence, K::bookmark, K::audio, K::mora, K::mora, K::pause,
                                      K::mora, K::silence}));
  EXPECT_EQ(s.items[2].silenceMs, 320) << "silences at one position add up";
  EXPECT_EQ(s.items[4].text, "chime");
  EXPECT_EQ(s.items[7].pause, ProsodyPause::middle);
  EXPECT_EQ(s.items[7].silenceMs, 700) << "a silence on a pause sets its length";
  EXPECT_EQ(s.items[9].silenceMs, 900) << "a silence on the last mora follows it";
}

TEST(ImKanaReaderTest, OffsetsStartLaterButKeepEarlierTags) {
  PhraseSpec a{{"ア", "イ"}, 1, 1, "_1"};
  a.moraTags[0] = {"(PITCH abslevel=1.2)"};
  PhraseSpec b{{"ウ", "エ"}, 1, 1, "eos"};
  const std::string doc = test::imkana({SentenceSpec{{a, b}}, SentenceSpec{{PhraseSpec{{"オ"}, 1, 1, "eos"}}}});
  const auto r = ImKanaReader::read(doc, 0, 3);
  ASSERT_EQ(r.error, ImKanaReadError::none);
  const auto m = moras(r.utterance);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0]->kana, "ウ");
  EXPECT_EQ(m[0]->values.pitch, 1.2);
  const auto second = ImKanaReader::read(doc, 1, 0);
  ASSERT_EQ(second.utterance.sentences.size(), 1u);
  EXPECT_EQ(moras(second.utterance)[0]->values.pitch, 1.2);
  EXPECT_EQ(ImKanaReader::read(doc, 2, 0).error, ImKanaReadError::invalidOffset);
  EXPECT_EQ(ImKanaReader::read(doc, 0, 7).error, ImKanaReadError::invalidOffset);
}

TEST(ImKanaReaderTest, DamagedDocumentsAreFormatErrors) {
  auto sentence = [](const std::string& body) { return R"({"header":{},"body":{"sentences":[)" + body + "]}}"; };
  const std::string cases[] = {
      "",
      "{}",
      R"({"body":{"sentences":{}}})",
      sentence(R"({"eos":"F"})"),
      sentence(R"({"bos":"S","eos":"Q"})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[{"type":"pause","pause":"_9"}]})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア","devoice":"X"}]})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[{"type":"mora"}]})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[],"accents":[{"begin":3}]})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"}],)"
               R"("controls":[{"position":-1,"tags":[]}]})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"}],)"
               R"("controls":[{"position":0,"tags":["VOLUME level=1.0"]}]})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"}],)"
               R"("controls":[{"position":0,"tags":["PITCH abslevel=-1"]}]})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"}],)"
               R"("controls":[{"position":0,"tags":["SILENCE msec=99999999"]}]})"),
      sentence(R"({"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"}],)"
               R"("controls":[{"position":0,"tags":["STYLE color=\"a\""]}]})"),
  };
  for (const auto& c : cases) {
    const auto r = ImKanaReader::read(c);
    EXPECT_EQ(r.error, ImKanaReadError::format) << c;
    EXPECT_FALSE(r.message.empty()) << c;
    EXPECT_TRUE(r.utterance.sentences.empty()) << c;
  }
}

}  // namespace
}  // namespace standin
