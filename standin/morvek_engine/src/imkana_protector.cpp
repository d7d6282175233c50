/*
 * Wraps JSON text in a document whose body is the base64 of that text after XOR with a fixed
 * keystream, and unwraps it again. XOR undoes itself, so both directions share one keystream
 * function. Each direction hands back text that is already in the form it should produce. Decoding
 * first tries the exact layout that encoding writes and falls back to a full JSON parse, and both
 * routes end in the same check that the result is JSON.
 */
#include "imkana_protector.h"
#include "core/json/bounded_json.h"
#include "core/json/chunked_json_parser.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace standin {

namespace {

// Also spelled out inside kWrittenHead; the two must change together, or decode's quick route no
// longer matches what encode writes.
constexpr const char* kScheme = "vaxo-x1";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Fixed keystream (xorshift64*): the same text always gives the same stored form.
std::string applyKeystream(const std::string& bytes) {
    std::string out(bytes.size(), '\0');
    // The start value must not be 0, because the shifts and XORs below would then stay at 0.
    // Changing it, or any shift or factor below, makes documents already stored unreadable.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < bytes.size(); ++i) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        // Takes the top 8 bits of the 64-bit product as the key byte.
        const auto k = static_cast<unsigned char>((state * 0x2545F4914F6CDD1Dull) >> 56);
        out[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ k);
    }
    return out;
}

std::string base64Encode(const std::string& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than 2 bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Three bytes form 24 bits, read off as four 6-bit indexes. "Man" is 0x4D616E, giving 19,
        // 22, 5 and 46, so "TWFu".
        const uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i < bytes.size()) {
        // One or two bytes are left, and the missing ones count as zero bits. "M" alone gives the
        // indexes 19 and 16 and two pads, "TQ==".
        uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

constexpr std::array<int, 256> kValue = [] {
    std::array<int, 256> value{};
    // -1 marks bytes outside the alphabet. The pad sign is among them, so one in the wrong place
    // fails the lookup.
    value.fill(-1);
    for (int k = 0; k < 64; ++k) value[static_cast<unsigned char>(kAlphabet[k])] = k;
    return value;
}();

std::optional<std::string> base64Decode(std::string_view text) {
    const std::array<int, 256>& value = kValue;
    // Empty text passes and decodes to an empty string.
    if (text.size() % 4 != 0) return std::nullopt;
    // Written in place, not appended byte by byte: a project's open decodes a text per block.
    std::string out(text.size() / 4 * 3, '\0');
    size_t length = 0;
    for (size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // A pad counts only as the third or fourth character of the last group.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++padding;
            } else {
                // Nothing but a pad may follow a pad, so "TQ=A" is refused.
                if (padding > 0) return std::nullopt;
                v[k] = value[static_cast<unsigned char>(c)];
                if (v[k] < 0) return std::nullopt;
            }
        }
        const uint32_t bits = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out[length++] = static_cast<char>((bits >> 16) & 0xFF);
        // Two pads leave one byte in the group and one pad leaves two, as in "TQ==", which yields
        // only "M".
        if (padding < 2) out[length++] = static_cast<char>((bits >> 8) & 0xFF);
        if (padding < 1) out[length++] = static_cast<char>(bits & 0xFF);
    }
    // The buffer was sized as if there were no padding; this cuts off what the pads stood for.
    out.resize(length);
    return out;
}

// Tells the stored form by the scheme name in the header alone. A missing header or another name
// simply means unprotected, and the body is not looked at.
bool isProtectedDocument(const nlohmann::ordered_json& document) {
    if (!document.is_object()) return false;
    const auto header = document.find("header");
    if (header == document.end() || !header->is_object()) return false;
    const auto encryption = header->find("encryption");
    return encryption != header->end() && encryption->is_string() && encryption->get<std::string>() == kScheme;
}

// The stored form exactly as encode writes it. Its body is plain base64, so when the text between
// these two holds nothing but base64, the text is that document and the body is that text: no JSON
// needs to be read. Anything else (spacing, escapes, other keys) is read as JSON.
constexpr std::string_view kWrittenHead =
    R"({"header":{"contentType":"imkana","version":[1,0,0],"encryption":"vaxo-x1"},"body":")";
constexpr std::string_view kWrittenTail = R"("})";

std::optional<std::string> bytesOfWrittenForm(std::string_view text) {
    // The length is checked first so that head and tail cannot overlap in a short text. An empty
    // result here, or from the base64 step, means only that the quick route does not apply.
    if (text.size() < kWrittenHead.size() + kWrittenTail.size() || text.substr(0, kWrittenHead.size()) != kWrittenHead ||
        text.substr(text.size() - kWrittenTail.size()) != kWrittenTail) {
        return std::nullopt;
    }
    return base64Decode(text.substr(kWrittenHead.size(), text.size() - kWrittenHead.size() - kWrittenTail.size()));
}

// Takes every event: only whether the text is one JSON value matters.
struct AnyValue {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(std::int64_t) { return true; }
    bool number_unsigned(std::uint64_t) { return true; }
    bool number_float(double, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool key(std::string&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
};

bool isJson(const std::string& text) {
    AnyValue sax;
    // The quick parser declines what it is not sure of; nlohmann has the last word on that.
    return tavrin::ChunkedJsonParser<AnyValue>(std::string_view(text), sax).parse() ||
           nlohmann::ordered_json::accept(text);
}

// The JSON check is what detects a damaged body, since the keystream step itself accepts any
// bytes.
std::optional<std::string> decodeBytes(const std::string& bytes) {
    std::string plain = applyKeystream(bytes);
    if (!isJson(plain)) return std::nullopt;
    return plain;
}

} // namespace

const char* ImKanaProtector::scheme() { return kScheme; }

std::optional<std::string> ImKanaProtector::encode(const std::string& plain) {
    const auto document = tavrin::BoundedJson::parseOrDiscarded(plain);
    if (document.is_discarded()) return std::nullopt;
    // Keeps a second encode from wrapping the document twice.
    if (isProtectedDocument(document)) return plain; // already in stored form
    // The ordered type keeps header before body, as kWrittenHead expects. A type that sorts its
    // keys would put body first and send every decode down the slower route.
    nlohmann::ordered_json out;
    out["header"] = {{"contentType", "imkana"}, {"version", {1, 0, 0}}, {"encryption", kScheme}};
    // Encodes the caller's text and not the parsed document, so decode returns the original
    // spacing and key order exactly.
    out["body"] = base64Encode(applyKeystream(plain));
    return out.dump();
}

std::optional<std::string> ImKanaProtector::decode(const std::string& text) {
    if (const auto bytes = bytesOfWrittenForm(text)) return decodeBytes(*bytes);
    const auto document = tavrin::BoundedJson::parseOrDiscarded(text);
    if (document.is_discarded()) return std::nullopt;
    // Valid JSON that is not protected is returned as the caller wrote it.
    if (!isProtectedDocument(document)) return text;
    const auto body = document.find("body");
    if (body == document.end() || !body->is_string()) return std::nullopt;
    const auto bytes = base64Decode(body->get_ref<const std::string&>());
    if (!bytes) return std::nullopt;
    return decodeBytes(*bytes);
}

// Parses the text in full but does not decode the body, so true does not promise that decode will
// succeed.
bool ImKanaProtector::isProtected(const std::string& text) {
    const auto document = tavrin::BoundedJson::parseOrDiscarded(text);
    return !document.is_discarded() && isProtectedDocument(document);
}

} // namespace standin
