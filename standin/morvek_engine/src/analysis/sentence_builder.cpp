/*
 * Collects one sentence as flat lists of phrases and moras, then writes it as a JSON object with a
 * timeline, accents and controls. Phrases come from mora lists or from a parsed dictionary
 * sentence. Tags wait in `pending_` until a following mora, or the closing pause, can carry them.
 * Phrases refer to moras by index, and both hold string views, many of them into `texts_`, so the
 * text list must live until the output is done. Tag positions, comma placement and rule-based
 * devoicing are settled in `write`, which then clears the builder.
 */
#include "analysis/sentence_builder.h"

#include "analysis/imkana_text_writer.h"
#include "analysis/utf8.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

using namespace std::string_view_literals;

namespace standin {

namespace {

using Json = nlohmann::ordered_json;

// What the devoicing rule asks of a mora's first character, for each of the katakana block
// U+30A0..U+30FF: one look-up instead of a search of the kana lists for every mora.
enum : unsigned char { kDevoiceable = 1, kDevoiceableBeforeYu = 2, kVoiceless = 4 };

// Built at compile time and indexed by distance from U+30A0. キ (U+30AD) sits at index 13 and
// carries all three bits, while ク lacks `kDevoiceableBeforeYu`, so ク followed by ュ is refused.
constexpr std::array<unsigned char, 0x60> kKanaTraits = [] {
    std::array<unsigned char, 0x60> traits{};
    for (const char32_t c : std::u32string_view(U"キクシスチツヒフピプ")) traits[c - 0x30A0] |= kDevoiceable;
    for (const char32_t c : std::u32string_view(U"キシチヒピ")) traits[c - 0x30A0] |= kDevoiceableBeforeYu;
    for (const char32_t c : std::u32string_view(U"カキクケコサシスセソタチツテトハヒフヘホパピプペポ")) {
        traits[c - 0x30A0] |= kVoiceless;
    }
    return traits;
}();

unsigned char traitsOf(char32_t c) { return c >= 0x30A0 && c < 0x3100 ? kKanaTraits[c - 0x30A0] : 0; }

// キ, ク, シ, ス, チ, ツ, ヒ, フ, ピ, プ and キュ, シュ, チュ, ヒュ, ピュ.
bool devoiceable(std::string_view kana) {
    // Guards the unconditional decode below, which needs at least one character.
    if (kana.empty()) return false;
    size_t at = 0;
    const unsigned char traits = traitsOf(Utf8::next(kana, at));
    // `at` has moved past the first character, so reaching the end means the mora is a single
    // kana.
    if (at == kana.size()) return traits & kDevoiceable;
    // The decode of ュ advances `at` before the last test reads it, so the order of the operands
    // matters. キュ passes; キャ fails at its second character.
    return (traits & kDevoiceableBeforeYu) && Utf8::next(kana, at) == U'ュ' && at == kana.size();
}

// Only the first character counts, so シャ is judged as シ. ッ and ン have no bit and therefore do not
// trigger devoicing of the mora before them.
bool voicelessOnset(std::string_view kana) {
    size_t at = 0;
    return !kana.empty() && (traitsOf(Utf8::next(kana, at)) & kVoiceless);
}

// Ranks pauses so that `addPause` can only strengthen one. An engaged symbol other than the two
// counted here, including the default view set by `addSilence`, ranks 3 and is not replaced there.
int pauseRank(std::optional<std::string_view> symbol) {
    if (!symbol) return 0;
    if (*symbol == "_1"sv) return 1;
    if (*symbol == "_2"sv) return 2;
    return 3; // a silence or anything a dictionary set: kept
}

} // namespace

// Creates the list on first use and stores its index back through `list`. The returned reference
// holds only until another list is added, since `tagLists_` may then move its elements.
std::vector<std::string>& SentenceBuilder::tagsOf(uint32_t& list) {
    if (list == kNoTags) {
        list = static_cast<uint32_t>(tagLists_.size());
        tagLists_.emplace_back();
    }
    return tagLists_[list];
}

// A forward_list never moves its nodes, so the returned view stays valid through later additions,
// until `clear`.
std::string_view SentenceBuilder::keep(std::string text) { return texts_.emplace_front(std::move(text)); }

// Waiting tags go in front of the mora's own, because they were added before that mora was
// reached.
void SentenceBuilder::attachPending(Mora& first) {
    if (pending_.empty()) return;
    std::vector<std::string>& tags = tagsOf(first.tags);
    tags.insert(tags.begin(), pending_.begin(), pending_.end());
    pending_.clear();
}

void SentenceBuilder::addPhrase(const std::vector<std::string>& moras, int accentUp, int accentDown,
                                const std::vector<bool>& devoiced) {
    // The phrase's moras are copied into one text of the builder's, which the moras view.
    size_t bytes = 0;
    // The full size is reserved first so that no append reallocates; a reallocation would leave
    // the views already taken pointing at freed storage.
    for (const auto& mora : moras) bytes += mora.size();
    std::string& text = texts_.emplace_front();
    text.reserve(bytes);
    std::vector<std::string_view> views;
    views.reserve(moras.size());
    for (const auto& mora : moras) {
        // The view is taken at the current end of the text, which is exactly where the next line
        // puts the mora's bytes.
        views.emplace_back(text.data() + text.size(), mora.size());
        text.append(mora);
    }
    addMoras(views, accentUp, accentDown, devoiced);
}

void SentenceBuilder::addPhrase(std::span<const std::string_view> moras, int accentUp, int accentDown) {
    addMoras(moras, accentUp, accentDown, {});
}

void SentenceBuilder::addMoras(std::span<const std::string_view> moras, int accentUp, int accentDown,
                               const std::vector<bool>& devoiced) {
    // Without moras nothing is added, and pending tags keep waiting for the next phrase.
    if (moras.empty()) return;
    Phrase& phrase = phrases_.emplace_back();
    phrase.firstMora = moras_.size();
    phrase.moraCount = moras.size();
    for (size_t i = 0; i < moras.size(); ++i) {
        Mora& mora = moras_.emplace_back();
        mora.kana = moras[i];
        // `devoiced` may be shorter than the moras, or empty; moras beyond its end are left to the
        // rule.
        if (i < devoiced.size() && devoiced[i]) {
            mora.devoice = "D";
            mora.fixed = true;
        }
    }
    const int count = static_cast<int>(moras.size());
    // Accents outside the phrase become 0. A one-mora phrase given the standard rise of 2 is thus
    // stored with `accentUp` 0.
    phrase.accentDown = accentDown < 0 || accentDown > count ? 0 : accentDown;
    phrase.accentUp = accentUp < 0 || accentUp > count ? 0 : accentUp;
    attachPending(moras_[phrase.firstMora]);
}

void SentenceBuilder::addPause(PauseKind kind) {
    if (kind == PauseKind::none || phrases_.empty()) return;
    Phrase& last = phrases_.back();
    const std::string_view symbol = kind == PauseKind::shortPause ? "_1" : "_2";
    // Equal rank also returns, so a long pause after a short one wins, and a short one after a
    // long one changes nothing.
    if (pauseRank(last.pause) >= pauseRank(symbol)) return;
    last.pause = symbol;
    last.bound = kind == PauseKind::shortPause ? "$1" : "$2";
}

void SentenceBuilder::addSilence(int milliseconds) {
    if (milliseconds <= 0) return;
    // The phrase before gets a pause element only if it has none; an existing pause keeps its
    // symbol and bound. The duration itself travels as a pending tag to the next element.
    if (!phrases_.empty() && !phrases_.back().pause) {
        phrases_.back().pause = std::string_view();
        phrases_.back().bound = "$1";
    }
    pending_.push_back("(SILENCE msec=" + std::to_string(milliseconds) + ")");
}

void SentenceBuilder::addTag(const std::string& tag) { pending_.push_back(tag); }

void SentenceBuilder::splice(const Json& sentence) {
    if (!sentence.is_object()) return;
    const Json timeline = sentence.value("timeline", Json::array());
    const Json accents = sentence.value("accents", Json::array());
    const Json controls = sentence.value("controls", Json::array());
    if (!timeline.is_array() || !accents.is_array() || !controls.is_array()) return;
    // Grouped by timeline position, so several controls at one position join their tags in the
    // order read.
    std::map<int64_t, std::vector<std::string>> tagsAt;
    for (const auto& control : controls) {
        if (!control.is_object() || !control.contains("tags") || !control["tags"].is_array()) continue;
        const int64_t position = control.value("position", int64_t{0});
        for (const auto& tag : control["tags"]) {
            if (tag.is_string()) tagsAt[position].push_back(tag.get<std::string>());
        }
    }
    const auto size = static_cast<int64_t>(timeline.size());
    // Phrase k covers the positions from `beginOf(k)` up to `beginOf(k + 1)`. With begins 0 and 4
    // in a timeline of 7, the phrases take 0 to 3 and 4 to 6. Clamping keeps each index inside the
    // timeline.
    auto beginOf = [&](size_t k) -> int64_t {
        if (k >= accents.size()) return size;
        const auto& accent = accents[k];
        return accent.is_object() ? std::clamp<int64_t>(accent.value("begin", int64_t{0}), 0, size) : size;
    };
    const int64_t firstBegin = accents.empty() ? size : beginOf(0);
    bool silence = false;
    // Tags ahead of the first accent belong to no phrase here, so they wait for the next mora.
    // Without accents this covers the whole timeline.
    for (int64_t p = 0; p < firstBegin; ++p) {
        for (const auto& tag : tagsAt[p]) {
            silence |= tag.find("SILENCE") != std::string::npos || tag.find("Pau") != std::string::npos;
            pending_.push_back(tag);
        }
    }
    // A silence between phrases makes the phrase before it end in a free pause.
    if (silence && !phrases_.empty() && !phrases_.back().pause) {
        phrases_.back().pause = std::string_view();
        phrases_.back().bound = "$1";
    }
    for (size_t k = 0; k < accents.size(); ++k) {
        const auto& accent = accents[k];
        if (!accent.is_object()) continue;
        Phrase phrase;
        phrase.firstMora = moras_.size();
        phrase.accentUp = accent.value("accentUp", 0);
        phrase.accentDown = accent.value("accentDown", 0);
        // The value read from the JSON is a temporary string, so it is moved into `texts_` before
        // a view of it is stored.
        phrase.bound = keep(accent.value("bound", std::string("|0")));
        std::vector<std::string> pauseTags;
        for (int64_t p = beginOf(k); p < beginOf(k + 1); ++p) {
            const auto& element = timeline[static_cast<size_t>(p)];
            if (!element.is_object()) continue;
            const std::string type = element.value("type", std::string());
            if (type == "mora"sv) {
                Mora& mora = moras_.emplace_back();
                mora.kana = keep(element.value("mora", std::string()));
                mora.devoice = keep(element.value("devoice", std::string("auto")));
                // Fixed even when the value is "auto", so the devoicing rule leaves dictionary
                // moras as they stand.
                mora.fixed = true;
                if (!tagsAt[p].empty()) tagsOf(mora.tags) = tagsAt[p];
            } else if (type == "pause"sv) {
                phrase.pause = keep(element.value("pause", std::string()));
                pauseTags = tagsAt[p];
            }
        }
        phrase.moraCount = moras_.size() - phrase.firstMora;
        // A stretch without moras forms no phrase; the tags of its pause move on to whatever
        // follows.
        if (phrase.moraCount == 0) {
            pending_.insert(pending_.end(), pauseTags.begin(), pauseTags.end());
            continue;
        }
        attachPending(moras_[phrase.firstMora]);
        // Inside the text, the dictionary sentence's own end is no sentence end.
        if (phrase.pause && *phrase.pause == "eos"sv) {
            phrase.pause.reset();
            // With the pause removed, its tags have no element left, so they pass to the next
            // phrase or the closing pause.
            pending_.insert(pending_.end(), pauseTags.begin(), pauseTags.end());
            pauseTags.clear();
        }
        if (!pauseTags.empty()) tagsOf(phrase.pauseTags) = std::move(pauseTags);
        phrases_.push_back(phrase);
    }
}

// Walks all moras in spoken order, carrying `previousDevoiced` across phrase borders so that the
// rule never marks two in a row. For ク, シ, タ without a nucleus, ク is marked because シ is
// voiceless, and シ is then skipped although タ follows.
void SentenceBuilder::markDevoicing() {
    bool previousDevoiced = false;
    for (const Phrase& phrase : phrases_) {
        for (size_t k = 0; k < phrase.moraCount; ++k) {
            const size_t i = phrase.firstMora + k;
            Mora& mora = moras_[i];
            // A mora the rule may mark is "auto" until it does; the others are fixed.
            if (mora.fixed) {
                // A fixed mora is not changed, but it still blocks the mora after it when it is
                // devoiced.
                previousDevoiced = mora.devoice == "D"sv;
                continue;
            }
            // `accentDown` counts from 1 and `k` from 0; an `accentDown` of 0 matches no mora.
            const bool nucleus = phrase.accentDown == static_cast<int>(k) + 1;
            bool devoice = false;
            if (devoiceable(mora.kana) && !previousDevoiced && !nucleus) {
                const bool pauseAfter = k + 1 == phrase.moraCount && phrase.pause.has_value();
                // Without a pause between them, the next mora may belong to the following phrase.
                // A mora before a pause is not judged by what comes after the pause.
                if (i + 1 < moras_.size() && !pauseAfter) {
                    devoice = voicelessOnset(moras_[i + 1].kana);
                } else if (i + 1 == moras_.size() && mora.kana == "ス"sv && i > 0) {
                    // "desu", "masu" at the end of a sentence lose their vowel.
                    devoice = moras_[i - 1].kana == "デ"sv || moras_[i - 1].kana == "マ"sv;
                }
            }
            if (devoice) mora.devoice = "D";
            previousDevoiced = devoice;
        }
    }
}

void SentenceBuilder::clear() {
    // Phrases and moras hold views into `texts_`, so all of them are emptied together.
    phrases_.clear();
    moras_.clear();
    tagLists_.clear();
    pending_.clear();
    texts_.clear();
}

void SentenceBuilder::write(std::string_view eos, ImKanaTextWriter& out) {
    // Timeline positions that carry tags, in timeline order; written after the accents.
    std::vector<std::pair<int64_t, const std::vector<std::string>*>> controls;
    // Stores pointers into `tagLists_`, so no list may be created from the first call until the
    // controls are written. The one `tagsOf` call in `write` comes before that.
    const auto tagsAt = [&](int64_t position, uint32_t list) {
        if (list != kNoTags && !tagLists_[list].empty()) controls.emplace_back(position, &tagLists_[list]);
    };
    int64_t position = 0;
    out.beginSentence();
    out.raw(R"("bos":"S","eos":)");
    out.string(eos);
    out.raw(R"(,"timeline":[)");
    // Without phrases the timeline is a single closing pause at position 0, which carries any
    // pending tags.
    if (phrases_.empty()) {
        out.raw(R"({"type":"pause","pause":"eos"}],"accents":[)");
        if (!pending_.empty()) controls.emplace_back(0, &pending_);
    } else {
        Phrase& last = phrases_.back();
        // The closing pause replaces whatever pause the last phrase had, while tags already on
        // that pause stay and the pending ones follow them.
        last.pause = "eos";
        last.bound = "|0";
        if (!pending_.empty()) {
            std::vector<std::string>& tags = tagsOf(last.pauseTags);
            tags.insert(tags.end(), pending_.begin(), pending_.end());
        }
        markDevoicing();
        for (const auto& phrase : phrases_) {
            for (size_t i = phrase.firstMora; i < phrase.firstMora + phrase.moraCount; ++i) {
                const Mora& mora = moras_[i];
                tagsAt(position, mora.tags);
                const std::string_view start =
                    position == 0 ? R"({"type":"mora","mora":)"sv : R"(,{"type":"mora","mora":)"sv;
                // Fixed values may be any string from a dictionary, so they are written as strings
                // of their own rather than chosen from the two ready-made endings.
                if (mora.fixed) {
                    out.stringBetween(start, mora.kana, R"(,"devoice":)");
                    out.stringBetween({}, mora.devoice, "}");
                } else {
                    // The rule's own marks, "auto" or "D", are written with the text around them.
                    out.stringBetween(start, mora.kana,
                                      mora.devoice == "D"sv ? R"(,"devoice":"D"})"sv : R"(,"devoice":"auto"})"sv);
                }
                ++position;
            }
            if (phrase.pause) {
                tagsAt(position, phrase.pauseTags);
                out.stringBetween(position == 0 ? R"({"type":"pause","pause":)"sv : R"(,{"type":"pause","pause":)"sv,
                                  *phrase.pause, "}");
                ++position;
            }
        }
        out.raw(R"(],"accents":[)");
        int64_t begin = 0;
        for (size_t k = 0; k < phrases_.size(); ++k) {
            const Phrase& phrase = phrases_[k];
            out.raw(k == 0 ? R"({"begin":)"sv : R"(,{"begin":)"sv);
            out.integer(begin);
            out.raw(R"(,"accentUp":)");
            out.integer(phrase.accentUp);
            out.raw(R"(,"accentDown":)");
            out.integer(phrase.accentDown);
            out.stringBetween(R"(,"bound":)", phrase.bound, "}");
            // Must advance just as `position` did above: one per mora and one for a pause. After
            // three moras and a pause, the next phrase begins at 4.
            begin += static_cast<int64_t>(phrase.moraCount) + (phrase.pause ? 1 : 0);
        }
    }
    out.raw(R"(],"controls":[)");
    for (size_t k = 0; k < controls.size(); ++k) {
        out.raw(k == 0 ? R"({"position":)"sv : R"(,{"position":)"sv);
        out.integer(controls[k].first);
        out.raw(R"(,"tags":[)");
        const auto& tags = *controls[k].second;
        for (size_t t = 0; t < tags.size(); ++t) {
            if (t > 0) out.raw(',');
            out.string(tags[t]);
        }
        out.raw("]}");
    }
    out.raw(']');
    out.endSentence();
    // Comes last because `controls` still points at `pending_` or at lists in `tagLists_` while
    // the tags are written.
    clear();
}

} // namespace standin
