// Applies a field's FieldRange to the value a file gave it: numbers directly, optional numbers when
// present, lists by their number of items.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/FieldError.h"
#include "engine/scene/FieldRange.h"

namespace Velmora::Scenes::FieldRangeCheck {

template <class M> struct IsList : std::false_type {};
template <class M> struct IsList<std::vector<M>> : std::true_type {};
template <class M> struct IsOptionalNumber : std::false_type {};
template <class M> struct IsOptionalNumber<std::optional<M>> : std::bool_constant<std::is_arithmetic_v<M>> {};

// Decides at compile time whether a range has a meaning for a field type. Plain bool is excluded
// by name because the language counts it as arithmetic.
template <class M>
constexpr bool Applies = (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) || IsOptionalNumber<M>::value || IsList<M>::value;

// The error carries no field step yet; enclosing readers prefix theirs. With Count(100000).Or(-1),
// a value of -3 gives "-3 is out of range (allowed: 0 to 100000, or -1)".
[[noreturn]] inline void Refuse(const FieldRange& range, const std::string& what) {
    throw FieldError(what + " is out of range (allowed: " + range.Describe() + ")");
}

template <class M>
void Require(const FieldRange& range, const M& value) {
    if constexpr (IsList<M>::value) {
        if (!range.Allows(double(value.size()))) Refuse(range, "a list of " + std::to_string(value.size()) + " items");
    } else if constexpr (IsOptionalNumber<M>::value) {
        // An absent value passes whatever the range is.
        if (value) Require(range, *value);
    } else if constexpr (std::is_arithmetic_v<M>) {
        if (!range.Allows(double(value))) {
            // Integers are spelled in full, since Number keeps seven digits and would show
            // 12345678 as 1.234568e+07.
            if constexpr (std::is_integral_v<M>) Refuse(range, std::to_string(value));
            else Refuse(range, FieldRange::Number(double(value)));
        }
    }
}

}  // namespace Velmora::Scenes::FieldRangeCheck
