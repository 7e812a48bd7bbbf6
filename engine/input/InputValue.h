// Reading an action's value as the type its users expect. Reading it as another type than the
// action's expected one (a Vector2 action as float, say) is a programming error and throws
// Core::InvalidOperationException naming the action.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/input/InputActionTypes.h"

namespace Velmora::Input {

struct InputValue {
    template <class T>
    static T As(const float4& raw, InputValueType type, const std::string& action) {
        if constexpr (std::is_same_v<T, float>) {
            Expect(type, InputValueType::Button, "float", action);
            return raw.x;
        } else if constexpr (std::is_same_v<T, bool>) {
            Expect(type, InputValueType::Button, "bool", action);
            return raw.x >= DefaultPressPoint;
        } else if constexpr (std::is_same_v<T, float2>) {
            Expect(type, InputValueType::Vector2, "float2", action);
            return float2(raw.x, raw.y);
        } else if constexpr (std::is_same_v<T, float3>) {
            Expect(type, InputValueType::Vector3, "float3", action);
            return float3(raw.x, raw.y, raw.z);
        } else if constexpr (std::is_same_v<T, quaternion>) {
            Expect(type, InputValueType::Quaternion, "quaternion", action);
            return quaternion(raw.w, raw.x, raw.y, raw.z);
        } else {
            static_assert(!sizeof(T), "actions read as float, bool, float2, float3 or quaternion");
        }
    }

private:
    static void Expect(InputValueType actual, InputValueType wanted, const char* asked, const std::string& action) {
        if (actual == wanted) return;
        throw Core::InvalidOperationException("action '" + action + "' holds " + std::string(ValueTypeName(actual)) +
                                              " values and cannot be read as " + asked);
    }
};

}  // namespace Velmora::Input
