/*
 * Hands out mora lists in two steps: room finds space for the largest possible count, then commit
 * moves the cursor by the count really written. A span holds its contents until clear rewinds the
 * cursor and later lists overwrite it.
 */
#include "analysis/mora_store.h"

#include "analysis/mora_splitter.h"

#include <algorithm>

namespace standin {

namespace {

constexpr size_t kBlockSize = 1024; // moras; a few sentences' worth

} // namespace

MoraStore::Moras MoraStore::split(std::string_view reading) {
    std::string_view* const at = room(reading.size());
    return commit(at, MoraSplitter::splitInto(reading, at).value_or(0));
}

MoraStore::Moras MoraStore::splitKanaOf(std::string_view field) {
    std::string_view* const at = room(field.size());
    return commit(at, MoraSplitter::splitKanaOf(field, at));
}

MoraStore::Moras MoraStore::keep(const std::vector<std::string>& moras) {
    std::string_view* const at = room(moras.size());
    std::copy(moras.begin(), moras.end(), at);
    return commit(at, moras.size());
}

void MoraStore::clear() {
    block_ = 0;
    used_ = 0;
}

std::string_view* MoraStore::room(size_t n) {
    if (n == 0) return nullptr;
    // A block's tail too short for this list is skipped and stays unused until clear.
    while (block_ < blocks_.size() && blocks_[block_].capacity - used_ < n) {
        ++block_;
        used_ = 0;
    }
    if (block_ == blocks_.size()) {
        const size_t capacity = std::max(kBlockSize, n);
        blocks_.push_back({std::make_unique<std::string_view[]>(capacity), capacity});
        used_ = 0;
    }
    return blocks_[block_].moras.get() + used_;
}

MoraStore::Moras MoraStore::commit(std::string_view* at, size_t n) {
    // Covers a refused reading as well as an empty one, where `at` is null; the cursor stays put.
    if (n == 0) return {};
    used_ += n;
    return {at, n};
}

} // namespace standin
