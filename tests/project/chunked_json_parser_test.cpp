// The chunked parser against nlohmann's: where it takes a text, both hand a handler the same events;
// where it declines, the text is one it is meant to leave to nlohmann. Every text is read in chunks
// of many sizes, so that each token is cut at every place.
#include "core/json/chunked_json_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "project_golden.h"
#include "support/decimal_comma_locale.h"
#include "support/json_sax_recorder.h"

namespace tavrin {
namespace {

using Events = std::vector<std::string>;
using test::JsonSaxRecorder;

// nlohmann's events, or none when it refuses the text.
std::optional<Events> byNlohmann(const std::string& text) {
  // Fresh for each parse, so events recorded before a refusal are dropped with it and cannot mix
  // with those of another run.
  JsonSaxRecorder recorder;
  std::istringstream in(text);
  if (!nlohmann::ordered_json::sax_parse(in, &recorder)) return std::nullopt;
  return recorder.events;
}

// The chunked parser's events, or none when it declines; chunk size 0 reads the text in memory.
std::optional<Events> byChunks(const std::string& text, std::size_t chunkSize) {
  JsonSaxRecorder recorder;
  std::istringstream in(text);
  // The two constructors take different input paths: a view over the whole text, or a stream
  // buffer read in pieces of chunkSize. Zero is this helper's own sign for the first and is not
  // passed on as a size.
  const bool taken = chunkSize == 0 ? ChunkedJsonParser<JsonSaxRecorder>(std::string_view(text), recorder).parse()
                                    : ChunkedJsonParser<JsonSaxRecorder>(*in.rdbuf(), recorder, chunkSize).parse();
  if (!taken) return std::nullopt;
  return recorder.events;
}

// Takes or declines as expected at every chunk size and in memory, and where it takes, gives
// nlohmann's events.
void expectSameEvents(const std::string& text, bool taken) {
  const auto expected = byNlohmann(text);
  // Size 1 puts a chunk border between any two bytes, 2, 3 and 7 shift the borders within escapes
  // and multi-byte characters, and 65536 holds a short text whole.
  for (const std::size_t chunkSize : {0, 1, 2, 3, 7, 64, 1 << 16}) {
    SCOPED_TRACE("chunk " + std::to_string(chunkSize));
    const auto events = byChunks(text, chunkSize);
    // A failed ASSERT returns from this helper only: the remaining chunk sizes are left out, but
    // the calling test goes on.
    ASSERT_EQ(events.has_value(), taken);
    // A declined text is not compared with nlohmann's result, which may be either. A byte order
    // mark, for example, is declined here although nlohmann skips it.
    if (!events) continue;
    ASSERT_TRUE(expected.has_value()) << "nlohmann refuses a text that was taken";
    EXPECT_EQ(*events, *expected);
  }
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores.
struct TextCase {
  const char* name;
  // A std::string because the length counts: the rows with a raw NUL use the s suffix, without
  // which the literal would end at that byte.
  std::string text;
  // Whether the chunked parser takes the text, which is not the same as whether the text is valid
  // JSON.
  bool taken;
};

// Found by GoogleTest through the argument's type; it keeps whole project files out of the failure
// output.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class ChunkedJsonParserTest : public testing::TestWithParam<TextCase> {};

TEST_P(ChunkedJsonParserTest, GivesNlohmannsEventsOrDeclines) { expectSameEvents(GetParam().text, GetParam().taken); }

using namespace std::string_literals;

// Rows come in pairs around a limit where there is one. 18446744073709551615 is the largest
// unsigned 64-bit value; one more is still taken and must give the same event as nlohmann, while a
// 1 with 400 zeros is past a double and declined. In "long_mantissa" the 400 ones alone are about
// 1.1e399, too large for a double, but e-390 brings the number back to about 1.1e9, so it must be
// taken. The UTF-8 rows stand likewise on both sides of the allowed ranges, such as ED 9F BF and
// ED A0 80.
INSTANTIATE_TEST_SUITE_P(
    Texts, ChunkedJsonParserTest,
    testing::Values(
        // Project files.
        TextCase{"every_field", test::projectGolden("every_field.vaxoeprojx"), true},
        TextCase{"exported", test::projectGolden("exported_project.vaxoeprojx"), true},
        TextCase{"new_project", test::projectGolden("new_project.vaxoeprojx"), true},

        // Values of every kind.
        TextCase{"literals", "[true,false,null]", true}, TextCase{"empty_object", "{}", true},
        TextCase{"empty_array", "[]", true}, TextCase{"empty_containers", R"({"a":{},"b":[],"c":[{},[]]})", true},
        TextCase{"root_scalar", "17", true}, TextCase{"root_string", R"("x")", true},
        TextCase{"whitespace_of_every_kind", " \t\r\n{ \"a\" \t:\n[ 1 ,\r2 ] , \"b\" : null }\n\t ", true},
        TextCase{"deep", std::string(200, '[') + std::string(200, ']'), true},
        TextCase{"repeated_keys", R"({"a":1,"a":"x"})", true},

        // Numbers.
        TextCase{"integers", "[0,1,-1,123456789,-0]", true},
        TextCase{"integer_limits", "[9223372036854775807,-9223372036854775808,18446744073709551615]", true},
        TextCase{"integers_past_the_limits",
                 "[18446744073709551616,-9223372036854775809,123456789012345678901234567890]", true},
        TextCase{"floats", "[0.5,-0.0,1e5,1E5,1e+5,1e-5,2.5E-3,-1.25e+2,0e0,0.1,3.141592653589793]", true},
        TextCase{"floats_to_round",
                 "[0.30000000000000004,2.2250738585072014e-308,1.7976931348623157e308,"
                 "9007199254740993,0.1000000000000000055511151231257827]",
                 true},
        TextCase{"long_mantissa", "[" + std::string(400, '1') + ".5e-390]", true},
        TextCase{"denormals", "[4.9e-324,2e-310,-2.2250738585072009e-308]", true},
        TextCase{"float_underflow", "[1e-400]", false}, TextCase{"float_overflow", "[1e400]", false},
        TextCase{"negative_overflow", "[-1e400]", false},
        TextCase{"integer_to_infinity", "[1" + std::string(400, '0') + "]", false},
        TextCase{"leading_zero", "[01]", false}, TextCase{"plus", "[+1]", false}, TextCase{"bare_minus", "[-]", false},
        TextCase{"minus_letter", "[-a]", false}, TextCase{"bare_point", "[1.]", false},
        TextCase{"point_first", "[.5]", false}, TextCase{"bare_exponent", "[1e]", false},
        TextCase{"exponent_sign_only", "[1e+]", false}, TextCase{"two_points", "[1.5.3]", false},
        TextCase{"hex", "[0x10]", false}, TextCase{"infinity", "[Infinity]", false}, TextCase{"nan", "[NaN]", false},

        // Strings.
        TextCase{"escapes", R"(["\"\\\/\b\f\n\r\t"])", true},
        TextCase{"unicode_escapes", R"(["\u0041\u00e9\u3042\uFFFF\u007f\u0080\u07FF\u0800"])", true},
        TextCase{"nul_escape", R"(["a\u0000b"])", true},
        TextCase{"surrogate_pair", R"(["\ud83d\ude00\uD800\uDC00\uDBFF\uDFFF"])", true},
        TextCase{"lone_high_surrogate", R"(["\ud83d"])", false},
        TextCase{"high_surrogate_then_text", R"(["\ud83dx"])", false},
        TextCase{"high_surrogate_then_escape", R"(["\ud83d\n"])", false},
        TextCase{"two_high_surrogates", R"(["\ud83d\ud83d"])", false},
        TextCase{"lone_low_surrogate", R"(["\ude00"])", false}, TextCase{"short_unicode_escape", R"(["\u12"])", false},
        TextCase{"bad_hex", R"(["\u12g4"])", false}, TextCase{"unknown_escape", R"(["\a"])", false},
        TextCase{"escaped_apostrophe", R"(["\'"])", false},
        TextCase{"utf8_of_every_length",
                 "[\"a\xC2\x80\xDF\xBF\xE0\xA0\x80\xE3\x81\x82\xED\x9F\xBF\xEE\x80\x80"
                 "\xF0\x90\x80\x80\xF3\xBF\xBF\xBF\xF4\x8F\xBF\xBF\x7F\"]",
                 true},
        TextCase{"japanese_keys", "{\"\xE3\x81\x82\":\"\xE6\x97\xA5\xE6\x9C\xAC\"}", true},
        TextCase{"overlong_two", "[\"\xC0\x80\"]", false}, TextCase{"overlong_c1", "[\"\xC1\xBF\"]", false},
        TextCase{"overlong_three", "[\"\xE0\x9F\xBF\"]", false},
        TextCase{"utf8_surrogate", "[\"\xED\xA0\x80\"]", false},
        TextCase{"overlong_four", "[\"\xF0\x8F\xBF\xBF\"]", false},
        TextCase{"beyond_unicode", "[\"\xF4\x90\x80\x80\"]", false},
        TextCase{"lead_f5", "[\"\xF5\x80\x80\x80\"]", false}, TextCase{"stray_continuation", "[\"\x80\"]", false},
        TextCase{"cut_sequence", "[\"\xE3\x81\"]", false}, TextCase{"sequence_cut_by_ascii", "[\"\xE3\x81x\"]", false},
        TextCase{"control_character", "[\"a\x01\"]", false}, TextCase{"raw_newline", "[\"a\nb\"]", false},
        TextCase{"raw_tab", "[\"a\tb\"]", false}, TextCase{"raw_nul", "[\"a\0b\"]"s, false},
        TextCase{"unterminated", R"(["abc)", false}, TextCase{"single_quotes", "['a']", false},

        // Structure.
        TextCase{"byte_order_mark", "\xEF\xBB\xBF{}", false}, TextCase{"broken_mark", "\xEF\xBB{}", false},
        TextCase{"empty", "", false}, TextCase{"only_space", " \n", false}, TextCase{"trailing_text", "{} x", false},
        TextCase{"two_values", "{}{}", false}, TextCase{"trailing_nul", "{}\0x"s, false},
        TextCase{"trailing_comma_array", "[1,]", false}, TextCase{"trailing_comma_object", R"({"a":1,})", false},
        TextCase{"leading_comma", "[,1]", false}, TextCase{"missing_colon", R"({"a" 1})", false},
        TextCase{"missing_value", R"({"a":})", false}, TextCase{"number_key", "{1:2}", false},
        TextCase{"unclosed", R"({"a":[1)", false}, TextCase{"mismatched", "[}", false},
        TextCase{"extra_close", "[]]", false}, TextCase{"vertical_tab", "[\v1]", false},
        TextCase{"comment", "[1/*c*/]", false}, TextCase{"bad_literal", "[tru]", false},
        TextCase{"literal_glued", "[truex]", false}, TextCase{"capital_literal", "[True]", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Random documents of every kind of value, with long plain strings, escapes and multi-byte text.
class RandomJson {
 public:
  // A fixed seed gives the same documents on each run with one standard library; another library's
  // distribution may draw others.
  explicit RandomJson(unsigned seed) : random_(seed) {}

  std::string document() {
    std::string out;
    value(out, 0);
    return out;
  }

 private:
  // Gives 0 to n - 1, so n must be at least 1. Callers pass the length of their table, which has
  // to be changed along with the table.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void space(std::string& out) {
    // Three of the seven entries are empty, so tokens often stand directly side by side.
    static const char* const kSpaces[] = {"", "", "", " ", "\n", "\t", "\r\n  "};
    out += kSpaces[below(7)];
  }

  void string(std::string& out) {
    // Pieces are JSON source, already escaped, and each is complete in itself. The surrogate pair
    // is one piece for that reason: split in two, it could leave a lone half, which the parser
    // declines.
    static const char* const kPieces[] = {
        "abc",
        "\\\"",
        "\\\\",
        "\\/",
        "\\n",
        "\\t",
        "\\b\\f\\r",
        "\\u0000",
        "\\u00e9",
        "\\u3042",
        "\\uD834\\uDD1E",
        "\xE3\x81\x82",
        "\xC3\xA9",
        "\xF0\x9F\x98\x80",
        "ZmFrZQ==",
        "\x7F",
    };
    out += '"';
    // One string in four has 200 pieces, at least 200 bytes, and so runs across several chunks of
    // 64; the others have 0 to 5 pieces and may be empty.
    const int pieces = below(4) == 0 ? 200 : below(6);
    for (int i = 0; i < pieces; ++i) out += kPieces[below(16)];
    out += '"';
  }

  void number(std::string& out) {
    // Each entry must be a number the parser takes, since the test expects whole documents to be
    // taken; 1e400 here would make it fail.
    static const char* const kNumbers[] = {
        "0",
        "-0",
        "7",
        "-12",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "0.5",
        "-1.5e-7",
        "6.02E23",
        "1e+2",
        "123.456e-2",
        "4.9e-324",
    };
    out += kNumbers[below(14)];
  }

  // Appends one value with optional space on both sides, calling itself for the members of objects
  // and arrays.
  void value(std::string& out, int depth) {
    space(out);
    // Kinds 4 and 5 are the containers. Below depth 6 they are no longer drawn, so nesting stops
    // at depth 7. Before that, two kinds in six are containers with two members on average, which
    // makes 2/3 of a child per value and keeps most documents small.
    const int kind = depth > 6 ? below(4) : below(6);
    if (kind == 0) {
      string(out);
    } else if (kind == 1) {
      number(out);
    } else if (kind == 2) {
      static const char* const kLiterals[] = {"true", "false", "null"};
      out += kLiterals[below(3)];
    } else if (kind == 3) {
      string(out);
    } else {
      const bool object = kind == 4;
      out += object ? '{' : '[';
      const int count = below(5);
      for (int i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        if (object) {
          space(out);
          // Keys are drawn like any other string, so they may be empty, escaped or repeated within
          // one object.
          string(out);
          space(out);
          out += ':';
        }
        value(out, depth + 1);
      }
      space(out);
      out += object ? '}' : ']';
    }
    space(out);
  }

  std::mt19937 random_;
};

// This plain TEST can share the fixture's name because the table runs under
// "Texts/ChunkedJsonParserTest", a different suite.
TEST(ChunkedJsonParserTest, TakesRandomDocumentsAsNlohmannDoes) {
  RandomJson random(31);
  for (int i = 0; i < 300; ++i) {
    const std::string text = random.document();
    // Prints the document when a check fails, so that it can be copied into the table as a row of
    // its own.
    SCOPED_TRACE(text);
    expectSameEvents(text, true);
  }
}

// Numbers do not follow the locale: nlohmann's give the same values under a decimal comma.
TEST(ChunkedJsonParserTest, ReadsNumbersWhateverTheLocale) {
  // Holds until the end of the test, so both parsers run under it. A conversion that follows the
  // locale would stop at the point and read 0.5 as 0.
  test::DecimalCommaLocale locale;
  if (!locale.active()) GTEST_SKIP() << "no locale with a decimal comma";
  expectSameEvents("[0.5,-1.25e+2,3.141592653589793,1e-5,18446744073709551616]", true);
}

// A cut document is always declined, wherever the cut falls.
TEST(ChunkedJsonParserTest, DeclinesEveryCutOfADocument) {
  std::string text = test::projectGolden("every_field.vaxoeprojx");
  // Drops what follows the last brace. With a final newline left on, the cut that loses just the
  // newline would still be a complete document and be taken.
  text.erase(text.find_last_of('}') + 1);
  for (const std::size_t chunkSize : {5, 0}) {
    // Shows first that the uncut text is taken; without this the loop below could pass on a text
    // that is declined for some other reason.
    ASSERT_TRUE(byChunks(text, chunkSize).has_value());
    // Sizes run from the empty text to one byte short of the whole. Each cut is parsed from its
    // start, so the time grows with the square of the file's length.
    for (std::size_t size = 0; size < text.size(); ++size) {
      SCOPED_TRACE(size);
      ASSERT_FALSE(byChunks(text.substr(0, size), chunkSize).has_value());
    }
  }
}

// A handler that asks to stop is obeyed, and the text declined.
TEST(ChunkedJsonParserTest, StopsWhenTheHandlerSaysSo) {
  struct Stopper : JsonSaxRecorder {
    // The parser is instantiated with Stopper itself, so this version is called in place of the
    // recorder's. It records nothing, which is why the array is missing from the events below.
    bool start_array(std::size_t) { return false; }
  };
  Stopper stopper;
  std::istringstream in(R"({"a":[1]})");
  EXPECT_FALSE(ChunkedJsonParser<Stopper>(*in.rdbuf(), stopper).parse());
  // The largest std::size_t is nlohmann's sign for a member count not known in advance. Nothing
  // follows "key a": neither the 1 nor the closing brackets reach the handler after the stop.
  EXPECT_EQ(stopper.events, (Events{"{ " + std::to_string(static_cast<std::size_t>(-1)), "key a"}));
}

}  // namespace
}  // namespace tavrin
