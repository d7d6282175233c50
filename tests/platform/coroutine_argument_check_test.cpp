// Guards a miscompilation of GCC 12: an aggregate built in braces as an argument of a coroutine,
// inside the co_await expression that awaits it ("co_await f(Options{...})", "co_await f({...})"),
// is destroyed twice, once at a wrong address. With members that own memory this frees it twice
// when the awaited coroutine ends (the project-folder export ended the program this way). Such
// arguments are built as named values before the co_await; this check keeps it so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

std::string withoutComments(const std::string& text) {
  static const std::regex lineComment(R"(//[^\n]*)");
  return std::regex_replace(text, lineComment, "");
}

// The statements that follow each co_await, up to their ';' (or the closing bracket that ends
// the enclosing expression), in the order they appear.
std::vector<std::pair<int, std::string>> awaitedStatements(const std::string& text) {
  std::vector<std::pair<int, std::string>> statements;
  const std::string keyword = "co_await";
  for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
    int depth = 0;
    std::size_t end = at + keyword.size();
    for (; end < text.size(); ++end) {
      const char c = text[end];
      if (c == '(' || c == '{' || c == '[') ++depth;
      if (c == ')' || c == '}' || c == ']') --depth;
      if ((c == ';' && depth <= 0) || depth < 0) break;
    }
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    statements.emplace_back(line, text.substr(at, end - at));
  }
  return statements;
}

// A braced temporary in the statement: "Type{", "Type {" or a bare "{" opening an argument.
bool hasBracedArgument(const std::string& statement) {
  static const std::regex typed(R"([A-Za-z_][A-Za-z0-9_:]*(<[^<>()]*>)?\s*\{)");
  static const std::regex bare(R"([(,]\s*\{)");
  static const std::regex lambdaBody(R"((\]|\)|mutable|noexcept|->\s*[A-Za-z_][A-Za-z0-9_:<>, ]*)\s*\{)");
  std::string rest = std::regex_replace(statement, lambdaBody, "");
  return std::regex_search(rest, typed) || std::regex_search(rest, bare);
}

TEST(CoroutineArguments, bracedTemporariesAreFoundInAwaitedCalls) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"co_await exportProjectAs(ProjectExport{.project = p})", true},
      {"co_await dialog.showDialog(std::move(services), {path, extension})", true},
      {"co_await gather({})", true},
      {"co_await play(PlayRequest {0, 1})", true},
      {"co_await exportProjectAs(std::move(target))", false},
      {"co_await run([this] { return 1; })", false},
      {"co_await run([this]() -> QCoro::Task<void> { co_return; })", false},
      {"co_await Delay::after(clock, kLeadIn)", false},
  };
  for (const auto& [statement, expected] : cases) EXPECT_EQ(hasBracedArgument(statement), expected) << statement;
}

TEST(CoroutineArguments, noBracedTemporaryIsHandedToAnAwaitedCall) {
  std::vector<std::string> findings;
  for (const char* folder : {"src", "host"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TAVRIN_SOURCE_DIR) / folder)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      for (const auto& [line, statement] : awaitedStatements(withoutComments(text.str()))) {
        if (hasBracedArgument(statement)) findings.push_back(path.string() + ":" + std::to_string(line));
      }
    }
  }
  EXPECT_TRUE(findings.empty()) << "build these arguments as named values before the co_await:\n"
                                << ::testing::PrintToString(findings);
}

}  // namespace
}  // namespace tavrin
