/*
 * Splits tagged text into characters and tags, then counts the characters or cuts after a given
 * one. Tokenize makes one pass and marks which opening and closing tags belong together, which
 * needs the full text. VisiblePrefix relies on those marks to know which tags a cut has to close.
 * Tokens hold offsets and views into the caller's text, so they must not outlive it.
 */
#include "engine/tween/RichText.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Velmora::Tweening {

namespace {

struct Token {
    enum Kind { Character, Open, Close } Kind;
    size_t Begin, End;
    std::string_view Name;
    bool Paired = false;  // an opening tag closed later on, or a closing tag that closes one
};

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

// Continuation bytes and leads from 0xF8 up count as one byte, so malformed input still moves the
// scan forward.
size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The tag starting at `at` (a '<'), or false.
bool ReadTag(std::string_view text, size_t at, Token& tag) {
    size_t i = at + 1;
    const bool closing = i < text.size() && text[i] == '/';
    if (closing) ++i;
    if (i >= text.size() || !IsNameStart(text[i])) return false;
    const size_t nameBegin = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    const std::string_view name = text.substr(nameBegin, i - nameBegin);
    // Stopping at '<' as well makes "<b <i>" fail as a tag at the first '<', which becomes text,
    // while "<i>" is still found. Closing tags take no such part, so "</b >" is text.
    if (i < text.size() && !closing && (text[i] == '=' || text[i] == ' ')) {
        while (i < text.size() && text[i] != '<' && text[i] != '>') ++i;
    }
    if (i >= text.size() || text[i] != '>') return false;
    tag = Token{closing ? Token::Close : Token::Open, at, i + 1, name};
    return true;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    // Indices into tokens of opening tags not yet matched, innermost last.
    std::vector<size_t> open;
    for (size_t i = 0; i < text.size();) {
        Token tag;
        if (text[i] == '<' && ReadTag(text, i, tag)) {
            if (tag.Kind == Token::Open) {
                open.push_back(tokens.size());
            } else {
                // The nearest opening tag of the same name; tags in between stay open.
                for (size_t k = open.size(); k-- > 0;) {
                    if (tokens[open[k]].Name == tag.Name) {
                        tokens[open[k]].Paired = true;
                        tag.Paired = true;
                        open.erase(open.begin() + std::ptrdiff_t(k));
                        break;
                    }
                }
            }
            i = tag.End;
            tokens.push_back(tag);
            continue;
        }
        // The min keeps a code point cut off at the end of the text from reaching past it.
        const size_t end = std::min(text.size(), i + CodePointLength(static_cast<unsigned char>(text[i])));
        tokens.push_back(Token{Token::Character, i, end, {}});
        i = end;
    }
    return tokens;
}

}  // namespace

size_t VisibleLength(std::string_view text) {
    size_t count = 0;
    for (const Token& token : Tokenize(text))
        if (token.Kind == Token::Character) ++count;
    return count;
}

std::string VisiblePrefix(std::string_view text, size_t count) {
    const std::vector<Token> tokens = Tokenize(text);
    size_t total = 0;
    for (const Token& token : tokens)
        if (token.Kind == Token::Character) ++total;
    // Tested before the zero case, so text without characters, such as "<br>", comes back whole
    // even for a count of 0.
    if (count >= total) return std::string(text);
    if (count == 0) return {};

    std::vector<std::string_view> open;
    size_t shown = 0;
    size_t cut = 0;
    for (const Token& token : tokens) {
        if (token.Kind == Token::Character) {
            if (++shown == count) {
                // Stopping at the character leaves out a closing tag right behind it; the loop at
                // the end writes that tag instead.
                cut = token.End;
                break;
            }
        } else if (token.Kind == Token::Open) {
            if (token.Paired) open.push_back(token.Name);
        } else if (token.Paired) {
            // Same nearest-name search as in Tokenize, so overlapping tags are released in the
            // same way.
            for (size_t k = open.size(); k-- > 0;) {
                if (open[k] == token.Name) {
                    open.erase(open.begin() + std::ptrdiff_t(k));
                    break;
                }
            }
        }
    }
    std::string result(text.substr(0, cut));
    // Innermost first: "<b><i>Hi</b></i>" cut at 1 becomes "<b><i>H</i></b>".
    for (size_t k = open.size(); k-- > 0;) {
        result += "</";
        result += open[k];
        result += '>';
    }
    return result;
}

}  // namespace Velmora::Tweening
