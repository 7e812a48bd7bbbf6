// Text with colour tags: <color=#RRGGBB>..</color> and <color=#RRGGBBAA>..</color>, nested as
// deep as wanted (a closing tag goes back to the colour outside). Tag names and hex digits may be
// in either case. Anything that is not a well-formed tag (an unknown tag, a bad colour, a closing
// tag with nothing open) is shown as it is written. Tags are never characters: the count of
// visible characters (for typewriter text) counts code points of what is shown, spaces and line
// breaks included.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Ui {

struct RichChar {
    char32_t Code;
    float4 Color;
};

class RichText {
public:
    // The characters of UTF-8 text with their colours; with `rich` false tags are plain text.
    // Malformed UTF-8 bytes read as U+FFFD.
    static std::vector<RichChar> Parse(std::string_view text, const float4& baseColor, bool rich = true);
    static int CharacterCount(std::string_view text, bool rich = true);
};

}  // namespace Velmora::Ui
