#include "analysis/morph_analyzer.h"

#include <mecab.h>

namespace standin {

namespace {

std::vector<std::string> splitFeatures(const char* feature) {
    std::vector<std::string> out;
    std::string current;
    for (const char* p = feature; p && *p; ++p) {
        if (*p == ',') {
            out.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(*p);
        }
    }
    out.push_back(std::move(current));
    return out;
}

} // namespace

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

std::vector<Morpheme> MorphAnalyzer::analyze(const std::string& text) const {
    std::vector<Morpheme> out;
    if (text.empty()) return out;
    std::lock_guard lock(mutex_);
    MeCab::Lattice* lattice = lattice_.get();
    lattice->set_sentence(text.c_str());
    if (!tagger_->parse(lattice)) return out;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        Morpheme m;
        m.surface.assign(node->surface, node->length);
        m.features = splitFeatures(node->feature);
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace standin
