// Keeps its object at a fixed world offset from a target object, looking at the target, the way
// the fight is watched: above and behind the player, looking down at the arena. The followed
// point closes in on the target exponentially (half of the distance left every
// SmoothTime * ln 2 seconds of real time), so it never overshoots and a pause or a slow frame
// changes nothing but the pace. The first late update snaps to the target.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Render {

class FollowCamera final : public Scenes::Component {
public:
    Scenes::Handle<Scenes::SceneObject> Target;
    // From the followed point to the camera, in world space; the default looks down at about 55
    // degrees from behind (-Z).
    float3 Offset{0.0f, 13.0f, -9.1f};
    // A point above the target's origin to look at (its chest rather than its feet).
    float3 LookOffset{0.0f, 0.5f, 0.0f};
    float SmoothTime = 0.2f;  // seconds; 0 follows exactly

    void OnLateUpdate() override;
    // Moves the camera for a frame of `delta` seconds; the late update calls it with real time.
    void Follow(float delta);

private:
    float3 _focus{0.0f};
    bool _placed = false;
};

}  // namespace Velmora::Render
