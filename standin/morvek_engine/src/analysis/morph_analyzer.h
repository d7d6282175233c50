// Morphological analysis over MeCab with an accent-annotated dictionary. One tagger and one
// lattice are made with the model and reused by every call (making and freeing them was most of a
// call's cost); a lock serialises the calls, so one analyzer may still serve several talkers.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace MeCab {
class Model;
class Tagger;
class Lattice;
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
    std::shared_ptr<MeCab::Tagger> tagger_;
    std::shared_ptr<MeCab::Lattice> lattice_;
    mutable std::mutex mutex_; // guards the lattice and the tagger

};

} // namespace standin
