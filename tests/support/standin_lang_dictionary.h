#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace tavrin::test {

// The MeCab dictionary of the system that the stand-in's language dictionaries link to.
inline constexpr const char* kStandinSystemDictionary = "/var/lib/mecab/dic/open-jtalk/naist-jdic";

// A language dictionary the stand-in engine reads: the system's MeCab dictionary linked into
// `folder`, a dicrc, and "<key>.vaxoldic" naming the accent rules. Returns the .vaxoldic path.
inline std::filesystem::path writeStandinLangDictionary(const std::filesystem::path& folder, const std::string& key,
                                                        const std::string& accentRules = "standard") {
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(kStandinSystemDictionary)) {
    std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
  }
  std::ofstream(folder / "dicrc") << "cost-factor = 800\n"
                                     "bos-feature = BOS/EOS,*,*,*,*,*,*,*,*,*,*,*,*\n"
                                     "config-charset = UTF-8\n";
  const auto path = folder / (key + ".vaxoldic");
  std::ofstream(path) << R"({"contentType":"vaxoldic","version":"1.0.0","analysisDictionary":".","accentRules":")"
                      << accentRules << R"("})";
  return path;
}

}  // namespace tavrin::test
