#include "engine/scene/FieldRange.h"

#include <cmath>

#include <sstream>

namespace Velmora::Scenes {

std::string FieldRange::Number(double value) {
    std::ostringstream text;
    // Fields are mostly floats: more digits would show their rounding, not the designer's value.
    text.precision(7);
    text << value;
    return text.str();
}

std::string FieldRange::Describe() const {
    std::string text;
    if (std::isinf(_max)) text = (_minExclusive ? "above " : "at least ") + Number(_min);
    else if (std::isinf(_min)) text = "at most " + Number(_max);
    else text = (_minExclusive ? "above " + Number(_min) + " and at most " : Number(_min) + " to ") + Number(_max);
    if (_sentinel) text += ", or " + Number(*_sentinel);
    return text;
}

}  // namespace Velmora::Scenes
