// Keeps the player's body standing on its lowest limb. The body rolls as it is pushed; every frame
// this turns it back, at StandRotateSpeed, towards the rotation that puts the lowest limb straight
// under it, as the limbs sat when they were first recorded.
//
// The limbs are recorded once, in the first update in which one of them is active: the body is set
// upright (identity) and each limb active then stores its direction from the body and that
// direction's look rotation (one inactive then keeps the identity). While no limb is active the body's rotation is left alone.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/frontend/LimbController.h"

namespace Velmora::Movements {

class RotationHelper final : public Scenes::Component {
public:
    float StandRotateSpeed = 1.0f;

    // Adds a limb to the set (once); limbs may be added before the body is active.
    void SetMovingLimb(Controllers::LimbController& limb);

    Controllers::LimbController* ClosestMovingLimb() const { return _closestMovingLimb.Get(); }
    float ClosestMovingDistance() const { return _closestMovingDistance; }

    void OnUpdate() override;

    // Forward along `forward` with up as near `up` as it allows; a forward along `up` turns the
    // shortest way from +Z, and a zero forward gives identity.
    static quaternion LookRotation(const float3& forward, const float3& up = float3(0.0f, 1.0f, 0.0f));

private:
    Scenes::Handle<Controllers::LimbController> _closestMovingLimb;
    std::vector<Scenes::Handle<Controllers::LimbController>> _movingLimbs;
    float _closestMovingDistance = 0.0f;
    bool _callOnce = false;
};

}  // namespace Velmora::Movements
