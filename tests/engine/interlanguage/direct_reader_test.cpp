// The direct reader against the JSON-tree converter: for every text, either the direct reader
// declines or it gives the very tuning the converter gives; and the reading callers use (the direct
// reader first, the converter where it declines) gives the converter's tuning or its failure text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

#include "core/json/bounded_json.h"
#include "engine/interlanguage/interlanguage.h"
#include "engine/interlanguage/internal/tuning_data_direct_reader.h"
#include "engine/interlanguage/tuning_data_from_json_converter.h"
#include "engine/interlanguage/tuning_data_to_json_converter.h"
#include "tuning_builders.h"
#include "tuning_generator.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

// A tuning or the text of the failure.
struct Reading {
  std::optional<TuningData> tuning;
  std::string failure;
  bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& reading, std::ostream* os) {
  *os << (reading.tuning ? reading.tuning->toString() : "failure: " + reading.failure);
}

Reading byTree(const std::string& text) {
  try {
    Json document = BoundedJson::parse(text);
    return {TuningDataFromJsonConverter::fromJson(document, std::vector<std::string>{}), {}};
  } catch (const std::exception& e) {
    return {std::nullopt, e.what()};
  }
}

Reading asCallersRead(const std::string& text) {
  try {
    return {Interlanguage({{Interlanguage::kImKanaKey, text}}, TtsEngineEnum::morvek).toTuningData({}), {}};
  } catch (const std::exception& e) {
    return {std::nullopt, e.what()};
  }
}

// Checks the text both ways; true when the direct reader took it.
bool readsAlike(const std::string& text) {
  const Reading tree = byTree(text);
  const std::optional<TuningData> direct = TuningDataDirectReader::read(text);
  if (direct) {
    EXPECT_EQ((Reading{direct, {}}), tree) << text;
  }
  const Reading callers = asCallersRead(text);
  // The converter's parse failures reach callers wrapped, with the same text.
  EXPECT_EQ(callers.tuning, tree.tuning) << text;
  EXPECT_EQ(callers.failure, tree.failure) << text;
  return direct.has_value();
}

TEST(TuningDataDirectReaderTest, TakesEveryWrittenTuningAsTheConverterReadsIt) {
  test::TuningGenerator generator(31);
  std::mt19937 random(3);
  for (int i = 0; i < 500; ++i) {
    const TuningData tuning = test::withInsertions(generator.next(), random);
    const std::string text = TuningDataToJsonConverter().toJson(tuning).dump();
    ASSERT_TRUE(readsAlike(text)) << "case " << i << "\n" << text;
  }
}

struct TextCase {
  const char* name;
  std::string text;
  bool taken;  // by the direct reader
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

std::string document(const std::string& sentences) {
  return R"j({"header":{},"body":{"sentences":)j" + sentences + "}}";
}

// One sentence: ア イ (pause) ウ (end pause), two phrases, with the given controls.
std::string sentence(const std::string& controls, const std::string& extra = "") {
  return R"j({"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア","devoice":"auto"},)j"
         R"j({"type":"mora","mora":"イ","devoice":"D"},{"type":"pause","pause":"_1"},{"type":"mora","mora":"ウ"},)j"
         R"j({"type":"pause","pause":"eos"}],"accents":[{"begin":0,"accentUp":1,"accentDown":2,"bound":"|0"},)j"
         R"j({"begin":3,"accentUp":1,"accentDown":0,"bound":"$1"}],"controls":)j" +
         controls + extra + "}";
}

std::string one(const std::string& controls, const std::string& extra = "") {
  return document("[" + sentence(controls, extra) + "]");
}

const std::string kPlain = one("[]");

class TuningDataDirectReaderCaseTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TuningDataDirectReaderCaseTest, ReadsAsTheConverter) {
  EXPECT_EQ(readsAlike(GetParam().text), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TuningDataDirectReaderCaseTest,
    ::testing::Values(
        // Taken.
        TextCase{"plain", kPlain, true}, TextCase{"no sentences", document("[]"), true},
        TextCase{"body only", R"j({"body":{"sentences":[]}})j", true},
        TextCase{"two sentences", document("[" + sentence("[]") + "," + sentence("[]") + "]"), true},
        TextCase{"every parameter tag",
                 one(R"j([{"position":0,"tags":["(VOLUME abslevel=1.2)","(RATE absspeed=0.8)","(PITCH abslevel=1.1)",)j"
                     R"j("(EMPH abslevel=2.0)","(STYLE color=\"喜び:0.50,soft:0.25\")"]},)j"
                     R"j({"position":1,"tags":["Vol ABSSPEED=1.5","Spd absspeed=+2","Pit ABSLEVEL=0.5","VOLUME "]}])j"),
                 true},
        TextCase{"silences at start, end and after a phrase",
                 one(R"j([{"position":0,"tags":["(SILENCE msec=300)"]},{"position":3,"tags":["(SILENCE msec=250)",)j"
                     R"j("(Pau msec=50)","(VOLUME abslevel=1.0)","(SILENCE msec=9)"]},)j"
                     R"j({"position":4,"tags":["(SILENCE msec=700)"]}])j"),
                 true},
        TextCase{"insertions",
                 one(R"j([{"position":0,"tags":["(SILENCE msec=300)","AUDIO key=a","AUDIO key=二"]},)j"
                     R"j({"position":1,"tags":["AUDIO key=b"]},{"position":4,"tags":["AUDIO key=c"]}])j"),
                 true},
        TextCase{"control without tags", one(R"j([{"position":1}])j"), true},
        TextCase{"control outside the timeline", one(R"j([{"position":9,"tags":["AUDIO key=x"]}])j"), true},
        TextCase{"no controls key",
                 document(R"j([{"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"}],)j"
                          R"j("accents":[{"begin":0,"bound":"|"}]}])j"),
                 true},
        TextCase{"no timeline nor accents", document(R"j([{"bos":"D","eos":"R"}])j"), true},
        TextCase{
            "unknown keys everywhere",
            R"j({"x":[{"body":1}],"header":{"version":[1,0,0]},"body":{"y":{"sentences":5},"sentences":[)j"
            R"j({"bos":"S","z":null,"eos":"F","timeline":[{"type":"mora","mora":"ア","w":[[{}]],"x":1.5}],)j"
            R"j("accents":[{"begin":0,"bound":"|0","up":"x"}],"controls":[{"position":0,"tags":[],"v":true}]}]}})j",
            true},
        TextCase{"unknown element type",
                 document(R"j([{"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"},)j"
                          R"j({"type":"breath"},{"mora":"イ"},{"type":"mora","mora":"ウ"}],)j"
                          R"j("accents":[{"begin":0,"bound":"|0"}]}])j"),
                 true},
        TextCase{
            "phrase ending before it begins",
            document(R"j([{"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"},{"type":"mora","mora":"イ"}],)j"
                     R"j("accents":[{"begin":1,"bound":"|0"},{"begin":0,"bound":"/"}]}])j"),
            true},
        TextCase{"tags on a closing pause stay",
                 document(R"j([{"bos":"S","eos":"F","timeline":[)j"
                          R"j({"type":"mora","mora":"ア"},{"type":"pause","pause":"_2"}],)j"
                          R"j("accents":[{"begin":0,"bound":"|0"}],)j"
                          R"j("controls":[{"position":1,"tags":["(SILENCE msec=40)"]}]}])j"),
                 true},
        TextCase{"tags on the end pause",
                 one(R"j([{"position":4,"tags":["(VOLUME abslevel=1.3)","(SILENCE msec=8)"]}])j"), true},
        TextCase{"negative accent numbers", one("[]").replace(one("[]").find("\"accentUp\":1"), 12, "\"accentUp\":-3"),
                 true},
        TextCase{"revert tag away from moras", one(R"j([{"position":4,"tags":["(VOLUME revert)"]}])j"), true},
        // Declined, read by the converter.
        TextCase{"tags on an inner pause move on",
                 one(R"j([{"position":2,"tags":["(SILENCE msec=100)","(PITCH abslevel=1.2)"]}])j"), false},
        TextCase{"two controls at one place",
                 one(R"j([{"position":1,"tags":["(VOLUME abslevel=1.2)"]},)j"
                     R"j({"position":1,"tags":["AUDIO key=k"]}])j"),
                 false},
        TextCase{"repeated key", one("[]", R"j(,"bos":"D")j"), false},
        TextCase{"repeated list", one("[]", R"j(,"controls":[{"position":0,"tags":["(SILENCE msec=5)"]}])j"), false},
        TextCase{"repeated body", R"j({"body":{"sentences":[]},"body":{"sentences":[{"bos":"S","eos":"F"}]}})j", false},
        TextCase{"position as a real", one(R"j([{"position":1.0,"tags":["(VOLUME abslevel=1.2)"]}])j"), false},
        TextCase{"begin as a real", one("[]").replace(one("[]").find("\"begin\":3"), 9, "\"begin\":3.0"), false},
        TextCase{"devoice null", one("[]").replace(one("[]").find("\"D\""), 3, "null"), false},
        TextCase{"tags as a text", one(R"j([{"position":1,"tags":"(VOLUME abslevel=1.2)"}])j"), false},
        // Refused by the converter too.
        TextCase{"empty", "", false}, TextCase{"not JSON", "{\"body\":", false},
        TextCase{"trailing text", kPlain + "x", false}, TextCase{"empty object", "{}", false},
        TextCase{"root list", "[]", false}, TextCase{"body not an object", R"j({"body":[]})j", false},
        TextCase{"sentences not a list", R"j({"body":{"sentences":{}}})j", false},
        TextCase{"sentence not an object", document("[1]"), false},
        TextCase{"missing bos", document(R"j([{"eos":"F"}])j"), false},
        TextCase{"unknown bos", document(R"j([{"bos":"X","eos":"F"}])j"), false},
        TextCase{"bos a number", document(R"j([{"bos":1,"eos":"F"}])j"), false},
        TextCase{"timeline an object", document(R"j([{"bos":"S","eos":"F","timeline":{}}])j"), false},
        TextCase{"mora a number", one("[]").replace(one("[]").find("\"ア\""), 5, "7"), false},
        TextCase{"missing mora",
                 document(R"j([{"bos":"S","eos":"F","timeline":[{"type":"mora"}],)j"
                          R"j("accents":[{"begin":0,"bound":"|0"}]}])j"),
                 false},
        TextCase{"unknown devoice", one("[]").replace(one("[]").find("\"D\""), 3, "\"Q\""), false},
        TextCase{"unknown pause", one("[]").replace(one("[]").find("\"_1\""), 4, "\"_9\""), false},
        TextCase{"missing bound",
                 document(R"j([{"bos":"S","eos":"F","timeline":[{"type":"mora","mora":"ア"}],)j"
                          R"j("accents":[{"begin":0}]}])j"),
                 false},
        TextCase{"begin past the timeline", one("[]").replace(one("[]").find("\"begin\":3"), 9, "\"begin\":6"), false},
        TextCase{"begin below zero", one("[]").replace(one("[]").find("\"begin\":3"), 9, "\"begin\":-1"), false},
        TextCase{"accent number too large",
                 one("[]").replace(one("[]").find("\"accentUp\":1"), 12, "\"accentUp\":4294967296"), false},
        TextCase{"control without position", one(R"j([{"tags":["(VOLUME abslevel=1.2)"]}])j"), false},
        TextCase{"revert tag on a mora", one(R"j([{"position":0,"tags":["(VOLUME revert)"]}])j"), false},
        TextCase{"level attribute", one(R"j([{"position":0,"tags":["(PITCH level=2)"]}])j"), false},
        TextCase{"broken number", one(R"j([{"position":0,"tags":["(VOLUME abslevel=1,2)"]}])j"), false},
        TextCase{"broken style", one(R"j([{"position":0,"tags":["(STYLE color=\"a\")"]}])j"), false},
        TextCase{"silence without msec", one(R"j([{"position":0,"tags":["(SILENCE)"]}])j"), false},
        TextCase{"tag not a text", one(R"j([{"position":0,"tags":[1]}])j"), false},
        TextCase{"nested too deep",
                 R"j({"x":)j" + std::string(80, '[') + std::string(80, ']') + R"j(,"body":{"sentences":[]}})j", false}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace tavrin
