/*
 * Turns tagged UTF-8 text into a flat list of code points, each carrying its final colour. Parse
 * walks the bytes once: at a '<' it tries OpeningTag and then the closing tag, and whatever
 * matches neither goes through DecodeUtf8 as ordinary text. A stack of colours holds the nesting,
 * with the base colour at the bottom.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <optional>

namespace Velmora::Ui {

namespace {

// Reads one code point at i and moves i past it. A bad or cut-off sequence moves i by a single
// byte, so decoding resumes at the next byte and the caller's loop always advances. For example E2
// 82 AC gives 0x2, then 0x82, then 0x20AC.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, code = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + size_t(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + size_t(k)) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(i + size_t(k)) & 0x3F);
    }
    i += size_t(extra) + 1;
    return code;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at the start of `text`: its colour and length.
std::optional<std::pair<float4, size_t>> OpeningTag(std::string_view text) {
    if (!StartsWithNoCase(text, "<color=#")) return std::nullopt;
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // The prefix is 8 characters long and has no '>', so close is at least 8 and the subtraction
    // cannot wrap.
    const std::string_view hex = text.substr(8, close - 8);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Six digits fill only red, green and blue, leaving alpha at 1.
    float4 color(1.0f);
    for (size_t c = 0; c < hex.size() / 2; ++c) {
        const int hi = HexDigit(hex[c * 2]), lo = HexDigit(hex[c * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        color[int(c)] = float(hi * 16 + lo) / 255.0f;
    }
    return std::make_pair(color, close + 1);
}

}  // namespace

std::vector<RichChar> RichText::Parse(std::string_view text, const float4& baseColor, bool rich) {
    std::vector<RichChar> out;
    out.reserve(text.size());
    std::vector<float4> colors{baseColor};
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const std::string_view rest = text.substr(i);
            if (auto tag = OpeningTag(rest)) {
                // The tag's alpha multiplies the base alpha, so a fading text fades its colours too.
                float4 color = tag->first;
                color.a *= baseColor.a;
                colors.push_back(color);
                i += tag->second;
                continue;
            }
            // The size check keeps the base colour on the stack, so colors.back() below is valid
            // however many closing tags come.
            if (colors.size() > 1 && StartsWithNoCase(rest, "</color>")) {
                colors.pop_back();
                i += 8;
                continue;
            }
        }
        const char32_t code = DecodeUtf8(text, i);
        out.push_back({code, colors.back()});
    }
    return out;
}

int RichText::CharacterCount(std::string_view text, bool rich) {
    return int(Parse(text, float4(1.0f), rich).size());
}

}  // namespace Velmora::Ui
