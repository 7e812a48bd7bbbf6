// The scene side's clock, advanced once a frame by the runtime.
#pragma once

#include <cstdint>

namespace Velmora::Scenes {

struct SceneTime {
    double Time = 0;               // scaled seconds since start
    double UnscaledTime = 0;
    float DeltaTime = 0;           // this frame, scaled by TimeScale
    float UnscaledDeltaTime = 0;   // this frame, real
    float TimeScale = 1;
    float FixedDeltaTime = 1.0f / 60.0f;
    int64_t FrameCount = 0;
};

}  // namespace Velmora::Scenes
