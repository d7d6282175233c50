// Builds one sentence object of the intermediate language from accent phrases, pauses and
// control tags, and marks devoiced moras. Positions of tags are assigned when the sentence is
// finished, so phrases, pauses and spliced dictionary sentences may be added in any mix.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <forward_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

class ImKanaTextWriter;

enum class PauseKind { none, shortPause, longPause };

class SentenceBuilder {
public:
    // Adds a phrase of moras (katakana) with its accent: `accentDown` is the 1-based nucleus, 0 for
    // none; the rise follows the rule set (standard: 2nd mora unless the nucleus is the 1st).
    // `devoiced` marks moras the caller fixes as devoiced ("_" of the kana notation).
    void addPhrase(const std::vector<std::string>& moras, int accentUp, int accentDown,
                   const std::vector<bool>& devoiced = {});
    // The same with views of the moras, which must outlive the builder (they are not copied).
    void addPhrase(std::span<const std::string_view> moras, int accentUp, int accentDown);
    // A pause after the last phrase. A later pause of another kind replaces a shorter one.
    void addPause(PauseKind kind);
    // A free-length silence at this point of the sentence.
    void addSilence(int milliseconds);
    // A tag that applies at the next element (e.g. "AUDIO key=K").
    void addTag(const std::string& tag);
    // The phrases, pauses and tags of a dictionary sentence, inserted here as they stand.
    void splice(const nlohmann::ordered_json& sentence);

    bool empty() const { return phrases_.empty() && pending_.empty(); }
    // Marks devoicing and writes the sentence into `out`; eos: "F" for a statement, "R" for a
    // question. The builder is empty again afterwards, its storage kept for the next sentence.
    void write(std::string_view eos, ImKanaTextWriter& out);
    void clear();

    // The high/low rise of a phrase under the standard rule set.
    static int standardAccentUp(int accentDown) { return accentDown == 1 ? 1 : 2; }

private:
    static constexpr uint32_t kNoTags = UINT32_MAX;
    // A mora's texts are views: of the caller's moras, of literals, or of the builder's own copies.
    // Few moras carry tags; those that do name their list in tagLists_.
    struct Mora {
        std::string_view kana;
        std::string_view devoice = "auto";
        bool fixed = false; // devoicing given by the caller or a dictionary, not by the rule
        uint32_t tags = kNoTags;
    };
    // The sentence's moras are one list, each phrase a stretch of it in order, so that a phrase
    // costs no list of its own and the devoicing rule walks the moras as they are spoken.
    struct Phrase {
        size_t firstMora = 0;
        size_t moraCount = 0;
        int accentUp = 0;
        int accentDown = 0;
        std::string_view bound = "|0";
        std::optional<std::string_view> pause; // pause symbol; none: no pause element
        uint32_t pauseTags = kNoTags;
    };

    void addMoras(std::span<const std::string_view> moras, int accentUp, int accentDown,
                  const std::vector<bool>& devoiced);
    void attachPending(Mora& first);
    std::vector<std::string>& tagsOf(uint32_t& list);
    std::string_view keep(std::string text);
    void markDevoicing();

    std::vector<Phrase> phrases_;
    std::vector<Mora> moras_;
    std::vector<std::vector<std::string>> tagLists_;
    std::vector<std::string> pending_;
    std::forward_list<std::string> texts_; // the copies the moras' and phrases' views show
};

} // namespace standin
