#include "analysis/sentence_builder.h"

#include "analysis/imkana_text_writer.h"
#include "analysis/utf8.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

using namespace std::string_view_literals;

namespace standin {

namespace {

using Json = nlohmann::ordered_json;

// キ, ク, シ, ス, チ, ツ, ヒ, フ, ピ, プ and キュ, シュ, チュ, ヒュ, ピュ.
bool devoiceable(std::string_view kana) {
    if (kana.empty()) return false;
    size_t at = 0;
    const char32_t first = Utf8::next(kana, at);
    if (at == kana.size()) return std::u32string_view(U"キクシスチツヒフピプ").find(first) != std::u32string_view::npos;
    return Utf8::next(kana, at) == U'ュ' && at == kana.size() &&
           std::u32string_view(U"キシチヒピ").find(first) != std::u32string_view::npos;
}

bool voicelessOnset(std::string_view kana) {
    static constexpr std::u32string_view voiceless = U"カキクケコサシスセソタチツテトハヒフヘホパピプペポ";
    size_t at = 0;
    return !kana.empty() && voiceless.find(Utf8::next(kana, at)) != std::u32string_view::npos;
}

int pauseRank(const std::optional<std::string>& symbol) {
    if (!symbol) return 0;
    if (*symbol == "_1"sv) return 1;
    if (*symbol == "_2"sv) return 2;
    return 3; // a silence or anything a dictionary set: kept
}

} // namespace

void SentenceBuilder::attachPending(Mora& first) {
    if (pending_.empty()) return;
    first.tags.insert(first.tags.begin(), pending_.begin(), pending_.end());
    pending_.clear();
}

void SentenceBuilder::addPhrase(const std::vector<std::string>& moras, int accentUp, int accentDown,
                                const std::vector<bool>& devoiced) {
    // The phrase's moras are copied into one text of the builder's, which the moras view.
    size_t bytes = 0;
    for (const auto& mora : moras) bytes += mora.size();
    std::string& text = texts_.emplace_front();
    text.reserve(bytes);
    std::vector<std::string_view> views;
    views.reserve(moras.size());
    for (const auto& mora : moras) {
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
    if (moras.empty()) return;
    Phrase phrase;
    phrase.moras.reserve(moras.size());
    for (size_t i = 0; i < moras.size(); ++i) {
        Mora& mora = phrase.moras.emplace_back();
        mora.kana = moras[i];
        if (i < devoiced.size() && devoiced[i]) {
            mora.devoice = "D";
            mora.fixed = true;
        }
    }
    const int count = static_cast<int>(moras.size());
    phrase.accentDown = accentDown < 0 || accentDown > count ? 0 : accentDown;
    phrase.accentUp = accentUp < 0 || accentUp > count ? 0 : accentUp;
    attachPending(phrase.moras.front());
    phrases_.push_back(std::move(phrase));
}

void SentenceBuilder::addPause(PauseKind kind) {
    if (kind == PauseKind::none || phrases_.empty()) return;
    Phrase& last = phrases_.back();
    const std::string symbol = kind == PauseKind::shortPause ? "_1" : "_2";
    if (pauseRank(last.pause) >= pauseRank(symbol)) return;
    last.pause = symbol;
    last.bound = kind == PauseKind::shortPause ? "$1" : "$2";
}

void SentenceBuilder::addSilence(int milliseconds) {
    if (milliseconds <= 0) return;
    if (!phrases_.empty() && !phrases_.back().pause) {
        phrases_.back().pause = std::string();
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
    std::map<int64_t, std::vector<std::string>> tagsAt;
    for (const auto& control : controls) {
        if (!control.is_object() || !control.contains("tags") || !control["tags"].is_array()) continue;
        const int64_t position = control.value("position", int64_t{0});
        for (const auto& tag : control["tags"]) {
            if (tag.is_string()) tagsAt[position].push_back(tag.get<std::string>());
        }
    }
    const auto size = static_cast<int64_t>(timeline.size());
    auto beginOf = [&](size_t k) -> int64_t {
        if (k >= accents.size()) return size;
        const auto& accent = accents[k];
        return accent.is_object() ? std::clamp<int64_t>(accent.value("begin", int64_t{0}), 0, size) : size;
    };
    const int64_t firstBegin = accents.empty() ? size : beginOf(0);
    bool silence = false;
    for (int64_t p = 0; p < firstBegin; ++p) {
        for (const auto& tag : tagsAt[p]) {
            silence |= tag.find("SILENCE") != std::string::npos || tag.find("Pau") != std::string::npos;
            pending_.push_back(tag);
        }
    }
    // A silence between phrases makes the phrase before it end in a free pause.
    if (silence && !phrases_.empty() && !phrases_.back().pause) {
        phrases_.back().pause = std::string();
        phrases_.back().bound = "$1";
    }
    for (size_t k = 0; k < accents.size(); ++k) {
        const auto& accent = accents[k];
        if (!accent.is_object()) continue;
        Phrase phrase;
        phrase.accentUp = accent.value("accentUp", 0);
        phrase.accentDown = accent.value("accentDown", 0);
        phrase.bound = accent.value("bound", std::string("|0"));
        for (int64_t p = beginOf(k); p < beginOf(k + 1); ++p) {
            const auto& element = timeline[static_cast<size_t>(p)];
            if (!element.is_object()) continue;
            const std::string type = element.value("type", std::string());
            if (type == "mora"sv) {
                Mora mora;
                mora.kana = texts_.emplace_front(element.value("mora", std::string()));
                mora.devoice = texts_.emplace_front(element.value("devoice", std::string("auto")));
                mora.fixed = true;
                mora.tags = tagsAt[p];
                phrase.moras.push_back(std::move(mora));
            } else if (type == "pause"sv) {
                phrase.pause = element.value("pause", std::string());
                phrase.pauseTags = tagsAt[p];
            }
        }
        if (phrase.moras.empty()) {
            for (const auto& tag : phrase.pauseTags) pending_.push_back(tag);
            continue;
        }
        attachPending(phrase.moras.front());
        // Inside the text, the dictionary sentence's own end is no sentence end.
        if (phrase.pause && *phrase.pause == "eos"sv) {
            phrase.pause.reset();
            for (const auto& tag : phrase.pauseTags) pending_.push_back(tag);
            phrase.pauseTags.clear();
        }
        phrases_.push_back(std::move(phrase));
    }
}

void SentenceBuilder::markDevoicing(std::vector<Phrase>& phrases) {
    struct Ref {
        Phrase* phrase;
        size_t index;
    };
    size_t count = 0;
    for (const auto& phrase : phrases) count += phrase.moras.size();
    std::vector<Ref> moras;
    std::vector<bool> pauseAfter;
    moras.reserve(count);
    pauseAfter.reserve(count);
    for (auto& phrase : phrases) {
        for (size_t i = 0; i < phrase.moras.size(); ++i) {
            moras.push_back({&phrase, i});
            pauseAfter.push_back(i + 1 == phrase.moras.size() && phrase.pause.has_value());
        }
    }
    bool previousDevoiced = false;
    for (size_t i = 0; i < moras.size(); ++i) {
        Mora& mora = moras[i].phrase->moras[moras[i].index];
        if (mora.fixed || mora.devoice != "auto"sv) {
            previousDevoiced = mora.devoice == "D"sv;
            continue;
        }
        const bool nucleus = moras[i].phrase->accentDown == static_cast<int>(moras[i].index) + 1;
        bool devoice = false;
        if (devoiceable(mora.kana) && !previousDevoiced && !nucleus) {
            if (i + 1 < moras.size() && !pauseAfter[i]) {
                const Mora& next = moras[i + 1].phrase->moras[moras[i + 1].index];
                devoice = voicelessOnset(next.kana);
            } else if (i + 1 == moras.size() && mora.kana == "ス"sv && i > 0) {
                // "desu", "masu" at the end of a sentence lose their vowel.
                const Mora& before = moras[i - 1].phrase->moras[moras[i - 1].index];
                devoice = before.kana == "デ"sv || before.kana == "マ"sv;
            }
        }
        if (devoice) mora.devoice = "D";
        previousDevoiced = devoice;
    }
}

void SentenceBuilder::write(std::string_view eos, ImKanaTextWriter& out) && {
    // Timeline positions that carry tags, in timeline order; written after the accents.
    std::vector<std::pair<int64_t, const std::vector<std::string>*>> controls;
    int64_t position = 0;
    out.beginSentence();
    out.raw(R"("bos":"S","eos":)");
    out.string(eos);
    out.raw(R"(,"timeline":[)");
    if (phrases_.empty()) {
        out.raw(R"({"type":"pause","pause":"eos"}],"accents":[)");
        if (!pending_.empty()) controls.emplace_back(0, &pending_);
    } else {
        Phrase& last = phrases_.back();
        last.pause = "eos";
        last.bound = "|0";
        last.pauseTags.insert(last.pauseTags.end(), pending_.begin(), pending_.end());
        markDevoicing(phrases_);
        for (const auto& phrase : phrases_) {
            for (const auto& mora : phrase.moras) {
                if (!mora.tags.empty()) controls.emplace_back(position, &mora.tags);
                out.raw(position == 0 ? R"({"type":"mora","mora":)" : R"(,{"type":"mora","mora":)");
                out.string(mora.kana);
                out.raw(R"(,"devoice":)");
                out.string(mora.devoice);
                out.raw('}');
                ++position;
            }
            if (phrase.pause) {
                if (!phrase.pauseTags.empty()) controls.emplace_back(position, &phrase.pauseTags);
                out.raw(position == 0 ? R"({"type":"pause","pause":)" : R"(,{"type":"pause","pause":)");
                out.string(*phrase.pause);
                out.raw('}');
                ++position;
            }
        }
        out.raw(R"(],"accents":[)");
        int64_t begin = 0;
        for (size_t k = 0; k < phrases_.size(); ++k) {
            const Phrase& phrase = phrases_[k];
            out.raw(k == 0 ? R"({"begin":)" : R"(,{"begin":)");
            out.integer(begin);
            out.raw(R"(,"accentUp":)");
            out.integer(phrase.accentUp);
            out.raw(R"(,"accentDown":)");
            out.integer(phrase.accentDown);
            out.raw(R"(,"bound":)");
            out.string(phrase.bound);
            out.raw('}');
            begin += static_cast<int64_t>(phrase.moras.size()) + (phrase.pause ? 1 : 0);
        }
    }
    out.raw(R"(],"controls":[)");
    for (size_t k = 0; k < controls.size(); ++k) {
        out.raw(k == 0 ? R"({"position":)" : R"(,{"position":)");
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
}

} // namespace standin
