#include "analysis/morph_analyzer.h"

#include <mecab.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace standin {

namespace {

// Calls `found` with each comma of [from, end), in order; sixteen bytes at a time where it can (a
// word's features are some sixty bytes, and a search per field cost more than their copy).
template <typename Found>
void forEachComma(const char* from, const char* end, Found found) {
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    for (; end - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma))); mask != 0;
             mask &= mask - 1) {
            found(from + __builtin_ctz(mask));
        }
    }
#endif
    for (; from != end; ++from) {
        if (*from == ',') found(from);
    }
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

MorphAnalysis MorphAnalyzer::analyze(const std::string& text) const {
    MorphAnalysis out;
    analyze(text, out);
    return out;
}

void MorphAnalyzer::analyze(const std::string& text, MorphAnalysis& out) const {
    out.fields_.clear();
    out.firstFields_.clear();
    out.featureLengths_.clear();
    out.morphemes_.clear();
    if (text.empty()) return;
    std::lock_guard lock(mutex_);
    MeCab::Lattice* lattice = lattice_.get();
    lattice->set_sentence(text.c_str());
    if (!tagger_->parse(lattice)) return;
    // The nodes' text lives in the lattice until its next parse: it is copied into one block and
    // cut into fields there; its size is counted first, so that the block never moves.
    size_t bytes = 0;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        const size_t length = node->feature ? std::strlen(node->feature) : 0;
        out.featureLengths_.push_back(length);
        bytes += node->length + length;
    }
    const size_t words = out.featureLengths_.size();
    if (bytes > out.textCapacity_ || !out.text_) {
        out.textCapacity_ = std::max<size_t>(bytes, 1);
        out.text_ = std::make_unique_for_overwrite<char[]>(out.textCapacity_);
    }
    out.fields_.reserve(words * 13); // the dictionary's fields per word
    out.morphemes_.reserve(words);
    out.firstFields_.reserve(words + 1);
    char* at = out.text_.get();
    size_t word = 0;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        Morpheme m;
        std::memcpy(at, node->surface, node->length);
        m.surface = std::string_view(at, node->length);
        at += node->length;
        // The features are copied whole and cut where the commas are. The commas are looked for
        // in the lattice's text: reading the copy right after writing it stalled on every load.
        out.firstFields_.push_back(out.fields_.size());
        const size_t length = out.featureLengths_[word++];
        if (length > 0) std::memcpy(at, node->feature, length);
        const char* fieldStart = at;
        forEachComma(node->feature, node->feature + length, [&](const char* comma) {
            const char* copied = at + (comma - node->feature);
            out.fields_.emplace_back(fieldStart, static_cast<size_t>(copied - fieldStart));
            fieldStart = copied + 1;
        });
        at += length;
        out.fields_.emplace_back(fieldStart, static_cast<size_t>(at - fieldStart));
        out.morphemes_.push_back(m);
    }
    // The views of each word's fields are made once the fields no longer grow.
    out.firstFields_.push_back(out.fields_.size());
    for (size_t k = 0; k < out.morphemes_.size(); ++k) {
        out.morphemes_[k].features = std::span<const std::string_view>(
            out.fields_.data() + out.firstFields_[k], out.firstFields_[k + 1] - out.firstFields_[k]);
    }
}

} // namespace standin
