#include "analysis/mora_store.h"

#include "analysis/mora_splitter.h"

#include <algorithm>

namespace standin {

namespace {

constexpr size_t kBlockSize = 1024; // moras; a few sentences' worth

} // namespace

MoraStore::Moras MoraStore::split(std::string_view reading) {
    scratch_.clear();
    MoraSplitter::splitInto(reading, scratch_);
    return keepScratch();
}

MoraStore::Moras MoraStore::splitKanaOf(std::string_view field) {
    scratch_.clear();
    MoraSplitter::splitKanaOf(field, scratch_);
    return keepScratch();
}

MoraStore::Moras MoraStore::keep(const std::vector<std::string>& moras) {
    scratch_.assign(moras.begin(), moras.end());
    return keepScratch();
}

void MoraStore::clear() {
    block_ = 0;
    used_ = 0;
}

MoraStore::Moras MoraStore::keepScratch() {
    const size_t n = scratch_.size();
    if (n == 0) return {};
    // A list stays in one block: the next one that has room, or a new one.
    while (block_ < blocks_.size() && blocks_[block_].capacity - used_ < n) {
        ++block_;
        used_ = 0;
    }
    if (block_ == blocks_.size()) {
        const size_t capacity = std::max(kBlockSize, n);
        blocks_.push_back({std::make_unique<std::string_view[]>(capacity), capacity});
        used_ = 0;
    }
    std::string_view* const at = blocks_[block_].moras.get() + used_;
    std::copy(scratch_.begin(), scratch_.end(), at);
    used_ += n;
    return {at, n};
}

} // namespace standin
