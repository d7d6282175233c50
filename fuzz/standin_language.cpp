#include "standin_language.h"

#include <fstream>
#include <system_error>

namespace tavrin::fuzz {

std::shared_ptr<const standin::LangDictionary> openStandardLanguage(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  constexpr const char* kSystemDictionary = "/var/lib/mecab/dic/open-jtalk/naist-jdic";
  std::error_code error;
  fs::create_directories(folder, error);
  for (const auto& entry : fs::directory_iterator(kSystemDictionary, error)) {
    std::error_code ignored;
    fs::create_symlink(entry.path(), folder / entry.path().filename(), ignored);
  }
  std::ofstream(folder / "dicrc") << "cost-factor = 800\n"
                                     "bos-feature = BOS/EOS,*,*,*,*,*,*,*,*,*,*,*,*\n"
                                     "config-charset = UTF-8\n";
  const auto path = folder / "standard.vaxoldic";
  std::ofstream(path) << R"({"contentType":"vaxoldic","version":"1.0.0","analysisDictionary":".",)"
                         R"("accentRules":"standard"})";
  std::shared_ptr<const standin::LangDictionary> lang;
  standin::LangDictionary::load("standard", path, lang);
  return lang;
}

}  // namespace tavrin::fuzz
