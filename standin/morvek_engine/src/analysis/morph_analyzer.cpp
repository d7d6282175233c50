#include "analysis/morph_analyzer.h"

#include <mecab.h>

#include <algorithm>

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
    // cut into fields there, with room counted first so that no view moves.
    size_t bytes = 0;
    size_t fields = 0;
    size_t words = 0;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        ++words;
        ++fields;
        bytes += node->length;
        for (const char* p = node->feature; p && *p; ++p, ++bytes) fields += *p == ',';
    }
    out.text_ = std::make_unique<char[]>(bytes > 0 ? bytes : 1);
    out.fields_.reserve(fields);
    out.morphemes_.reserve(words);
    char* at = out.text_.get();
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        Morpheme m;
        std::copy(node->surface, node->surface + node->length, at);
        m.surface = std::string_view(at, node->length);
        at += node->length;
        const size_t first = out.fields_.size();
        char* field = at;
        for (const char* p = node->feature; p && *p; ++p) {
            if (*p == ',') {
                out.fields_.emplace_back(field, static_cast<size_t>(at - field));
                field = at;
            } else {
                *at++ = *p;
            }
        }
        out.fields_.emplace_back(field, static_cast<size_t>(at - field));
        m.features = std::span<const std::string_view>(out.fields_.data() + first, out.fields_.size() - first);
        out.morphemes_.push_back(m);
    }
    return out;
}

} // namespace standin
