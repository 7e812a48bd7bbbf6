// The clock a world's systems read: the length of the current frame and the time elapsed up to
// its end. The app (or a test) sets it before each update through World::SetTime; a group that
// runs its children on its own clock, like the fixed-step group, substitutes its step while they run.
#pragma once

namespace Velmora::Ecs {

struct WorldTime {
    double ElapsedTime = 0.0;
    float DeltaTime = 0.0f;
};

}  // namespace Velmora::Ecs
