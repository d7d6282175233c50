// Morphological analysis over MeCab with an accent-annotated dictionary. The model is shared and
// read-only; each call makes its own lattice, so one analyzer may serve several talkers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace MeCab {
class Model;
}

namespace standin {

struct Morpheme {
    std::string surface;
    std::vector<std::string> features; // the dictionary's comma-separated feature fields
};

class MorphAnalyzer {
public:
    // Null when the dictionary folder does not open.
    static std::shared_ptr<const MorphAnalyzer> open(const std::filesystem::path& dictionaryDir);
    std::vector<Morpheme> analyze(const std::string& text) const;

private:
    std::shared_ptr<MeCab::Model> model_;
};

} // namespace standin
