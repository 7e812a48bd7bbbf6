// The kinds an action set is built from.
//   Value        reports the strongest bound control: started and performed when it leaves its
//                default, performed on every change, cancelled when it is back at the default.
//   Button       started when actuated at all, performed once when the actuation reaches the press
//                point (0.5), cancelled on release (below the press point, or back to rest when it
//                never got there). Every started is closed by exactly one cancelled.
//   PassThrough  performed on every change of any bound control, with that control's value; no
//                disambiguation between controls, no started. Cancelled when the control that
//                gave a non-zero value stops being bound (its device left, or the filter dropped it).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::Input {

enum class InputActionType : uint8_t { Value, Button, PassThrough };

// What ReadValue gives: Button reads as float (or bool: pressed), Vector2 as float2, Vector3 as
// float3, Quaternion as quaternion.
enum class InputValueType : uint8_t { Button, Vector2, Vector3, Quaternion };

enum class InputActionPhase : uint8_t { Waiting, Started, Performed, Cancelled };

// How a four-direction composite combines its parts.
//   DigitalNormalized  each part pressed or not (press point 0.5); the result has length 1 or 0
//   Digital            each part pressed or not; diagonals have length sqrt(2)
//   Analog             parts as they read; the result is not normalised
enum class CompositeMode : uint8_t { DigitalNormalized, Digital, Analog };

inline constexpr float DefaultPressPoint = 0.5f;

std::optional<InputActionType> ActionTypeFromName(std::string_view name);
std::optional<InputValueType> ValueTypeFromName(std::string_view name);
std::optional<CompositeMode> CompositeModeFromName(std::string_view name);
std::string_view ValueTypeName(InputValueType type);

}  // namespace Velmora::Input
