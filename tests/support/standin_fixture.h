#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace tavrin::test {

// Dictionary folders the stand-in engine reads: a language dictionary over the system's MeCab
// dictionary and plain voices.
struct StandinFixture {
  static constexpr const char* kSystemDictionary = "/var/lib/mecab/dic/open-jtalk/naist-jdic";

  static std::filesystem::path makeLangDictionary(const std::filesystem::path& dir, const std::string& key) {
    const auto folder = dir / "Lang" / key;
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(kSystemDictionary)) {
      std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    }
    std::ofstream(folder / "dicrc") << "cost-factor = 800\n"
                                       "bos-feature = BOS/EOS,*,*,*,*,*,*,*,*,*,*,*,*\n"
                                       "config-charset = UTF-8\n";
    const auto path = folder / (key + ".vaxoldic");
    std::ofstream(path) << R"({"contentType":"vaxoldic","version":"1.0.0","analysisDictionary":".","accentRules":"standard"})";
    return path;
  }

  static std::filesystem::path makeVoice(const std::filesystem::path& dir, const std::string& key, int sampleRate) {
    const auto folder = dir / "Voice" / key;
    std::filesystem::create_directories(folder);
    const auto path = folder / (key + ".vaxovdic");
    std::ofstream(path) << nlohmann::json{{"format", "vaxovdic"}, {"version", 1}, {"name", key}, {"sampleRate", sampleRate}}
                               .dump();
    return path;
  }
};

}  // namespace tavrin::test
