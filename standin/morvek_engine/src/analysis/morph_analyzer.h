// Morphological analysis over MeCab with an accent-annotated dictionary. One tagger and one
// lattice are made with the model and reused by every call (making and freeing them was most of a
// call's cost); a lock serialises the calls, so one analyzer may still serve several talkers.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MeCab {
class Model;
class Tagger;
class Lattice;
}

namespace standin {

// One word of an analysis; its text belongs to the MorphAnalysis it came from.
struct Morpheme {
    std::string_view surface;
    std::span<const std::string_view> features; // the dictionary's comma-separated feature fields
};

// The words of one analysed text. Their surfaces and features are views into text the analysis
// holds in one piece (a sentence's words used to cost a dozen strings each), so it moves but does
// not copy. Analysed into again, it reuses its storage.
class MorphAnalysis {
public:
    MorphAnalysis() = default;
    MorphAnalysis(MorphAnalysis&&) noexcept = default;
    MorphAnalysis& operator=(MorphAnalysis&&) noexcept = default;
    MorphAnalysis(const MorphAnalysis&) = delete;
    MorphAnalysis& operator=(const MorphAnalysis&) = delete;

    const std::vector<Morpheme>& morphemes() const { return morphemes_; }
    auto begin() const { return morphemes_.begin(); }
    auto end() const { return morphemes_.end(); }

private:
    friend class MorphAnalyzer;
    std::unique_ptr<char[]> text_;            // every surface and feature text, one after the other
    size_t textCapacity_ = 0;
    std::vector<std::string_view> fields_;    // every morpheme's fields, one after the other
    std::vector<size_t> firstFields_;         // where each morpheme's fields start, while they grow
    std::vector<size_t> featureLengths_;      // of each node's features, measured once
    std::vector<Morpheme> morphemes_;
};

class MorphAnalyzer {
public:
    // Null when the dictionary folder does not open.
    static std::shared_ptr<const MorphAnalyzer> open(const std::filesystem::path& dictionaryDir);
    MorphAnalysis analyze(const std::string& text) const;
    // The same into `out`, whose earlier words it replaces.
    void analyze(const std::string& text, MorphAnalysis& out) const;

private:
    std::shared_ptr<MeCab::Model> model_;
    std::shared_ptr<MeCab::Tagger> tagger_;
    std::shared_ptr<MeCab::Lattice> lattice_;
    mutable std::mutex mutex_; // guards the lattice and the tagger

};

} // namespace standin
