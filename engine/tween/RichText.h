// Counting and cutting text that carries rich text tags ("<b>", "<color=#FF8800>", "</color>"), so
// that a partial text shows the first characters in the styles the full text gives them.
//
//   VisiblePrefix("<b>Hello</b> you", 2)  ->  "<b>He</b>"
//
// A tag is '<', an optional '/', a name of letters, digits, '_' or '-' starting with a letter, for
// an opening tag optionally '=' or ' ' and anything but '<' and '>', then '>'. Anything else ("a < b")
// is text. A character is one UTF-8 code point. An opening tag that the text closes later is closed
// in a cut that ends inside it; one never closed in the full text ("<br>") is left alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmora::Tweening {

// Characters shown, tags not counted.
size_t VisibleLength(std::string_view text);

// The text up to and including its `count`-th character, with the tags that lie before it and a
// closing tag for each one still open; the whole text once `count` reaches VisibleLength.
std::string VisiblePrefix(std::string_view text, size_t count);

}  // namespace Velmora::Tweening
