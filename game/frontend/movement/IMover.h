// Turns a direction into motion. Tick and LateTick run in the frame's update and late update,
// FixedTick in each physics step; Pause stops the body where it is until Play.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Abstracts::Movements {

class IMover {
public:
    virtual ~IMover() = default;
    // `direction` on the ground plane, at most length 1 for full speed.
    virtual void Tick(const float3& direction) = 0;
    virtual void FixedTick() = 0;
    virtual void LateTick() = 0;
    virtual void Pause() = 0;
    virtual void Play() = 0;
};

}  // namespace Velmora::Abstracts::Movements
