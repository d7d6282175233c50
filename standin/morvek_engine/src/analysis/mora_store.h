// Holds the mora lists of a compile's tokens. A token shows its moras as a span; the lists are
// kept in blocks that never move, reused from sentence to sentence, so that a word's moras cost
// neither a list nor texts of their own (the moras themselves are views the splitter or a user
// dictionary keeps).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

class MoraStore {
public:
    using Moras = std::span<const std::string_view>;

    // The moras of a reading as MoraSplitter::split cuts them; none where it refuses the reading.
    Moras split(std::string_view reading);
    // The moras of the kana in a dictionary field, as MoraSplitter::splitKanaOf finds them.
    Moras splitKanaOf(std::string_view field);
    // Views of `moras`, which must outlive the store's use.
    Moras keep(const std::vector<std::string>& moras);
    // Forgets every list; the blocks stay for the next sentence.
    void clear();

private:
    // Room for `n` moras in one block: the next block that has it, or a new one. The splitter
    // writes there directly.
    std::string_view* room(size_t n);
    Moras commit(std::string_view* at, size_t n);

    struct Block {
        std::unique_ptr<std::string_view[]> moras;
        size_t capacity = 0;
    };
    std::vector<Block> blocks_;
    size_t block_ = 0; // the block being filled
    size_t used_ = 0;  // of that block
};

} // namespace standin
