#include "analysis/morph_analyzer.h"

#include <mecab.h>

#include <cstring>

namespace standin {

std::shared_ptr<const MorphAnalyzer> MorphAnalyzer::open(const std::filesystem::path& dictionaryDir) {
    // Arguments as a vector, so a folder name with spaces needs no quoting.
    std::string program = "mecab", option = "-d", path = dictionaryDir.string();
    char* argv[] = {program.data(), option.data(), path.data(), nullptr};
    MeCab::Model* model = MeCab::createModel(3, argv);
    if (!model) return nullptr;
    auto analyzer = std::make_shared<MorphAnalyzer>();
    analyzer->model_ = std::shared_ptr<MeCab::Model>(model, [](MeCab::Model* m) { MeCab::deleteModel(m); });
    analyzer->tagger_ = std::shared_ptr<MeCab::Tagger>(model->createTagger());
    analyzer->lattice_ = std::shared_ptr<MeCab::Lattice>(model->createLattice());
    if (!analyzer->tagger_ || !analyzer->lattice_) return nullptr;
    return analyzer;
}

MorphAnalysis MorphAnalyzer::analyze(const std::string& text) const {
    MorphAnalysis out;
    if (text.empty()) return out;
    std::lock_guard lock(mutex_);
    MeCab::Lattice* lattice = lattice_.get();
    lattice->set_sentence(text.c_str());
    if (!tagger_->parse(lattice)) return out;
    // The nodes' text lives in the lattice until its next parse: it is copied into one block and
    // cut into fields there; its size is counted first, so that the block never moves.
    size_t bytes = 0;
    size_t words = 0;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        ++words;
        bytes += node->length + (node->feature ? std::strlen(node->feature) : 0);
    }
    out.text_ = std::make_unique<char[]>(bytes > 0 ? bytes : 1);
    out.fields_.reserve(words * 13); // the dictionary's fields per word
    out.morphemes_.reserve(words);
    std::vector<size_t> firstFields;
    firstFields.reserve(words + 1);
    char* at = out.text_.get();
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        Morpheme m;
        std::memcpy(at, node->surface, node->length);
        m.surface = std::string_view(at, node->length);
        at += node->length;
        // The features are copied and cut at the commas in one pass over their bytes (a search per
        // field cost more than the copy).
        firstFields.push_back(out.fields_.size());
        const char* fieldStart = at;
        if (node->feature) {
            for (const char* from = node->feature; *from; ++from) {
                const char c = *from;
                *at++ = c;
                if (c == ',') {
                    out.fields_.emplace_back(fieldStart, static_cast<size_t>(at - 1 - fieldStart));
                    fieldStart = at;
                }
            }
        }
        out.fields_.emplace_back(fieldStart, static_cast<size_t>(at - fieldStart));
        out.morphemes_.push_back(m);
    }
    // The views of each word's fields are made once the fields no longer grow.
    firstFields.push_back(out.fields_.size());
    for (size_t k = 0; k < out.morphemes_.size(); ++k) {
        out.morphemes_[k].features = std::span<const std::string_view>(out.fields_.data() + firstFields[k],
                                                                        firstFields[k + 1] - firstFields[k]);
    }
    return out;
}

} // namespace standin
