// GameStateType: whether the fight runs, is halted or is over. The world keeps its own copy, and
// the values are stored in components, so they must not change.
#pragma once

#include <cstdint>

namespace Velmora::Enums {

enum class GameStateType : int32_t {
    None = 0,
    Play = 1,
    Pause = 2,  // pause panel, settings panel, or the skill choice after a level-up
    End = 3,
};

}  // namespace Velmora::Enums
