// Moves a physics body by pushing it: each update plans a movement from the direction, the total
// speed and the frame time; each physics step turns the plan into an instant velocity change
// (100 times the plan, clamped to MaxForce per axis, times ForceMultiplierDefault) after braking a
// body that is faster than MaxVelocity to three quarters of its velocity, and rolls the body about
// the world's z axis against the sideways direction (TorqueMultiplierDefault). The late update keeps the
// body inside the arena (x and z within 20 of the centre, y within -1..8.5).
#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scenephysics/Rigidbody.h"
#include "game/frontend/movement/IEntityController.h"
#include "game/frontend/movement/IMover.h"
#include "game/frontend/movement/MovementSettings.h"

namespace Velmora::Scenes {
class Transform;
}

namespace Velmora::Movements {

class RigidbodyMovement final : public Abstracts::Movements::IMover {
public:
    // The body is the Rigidbody on the controller's object. Throws std::invalid_argument when there
    // is none, when the settings are missing, or when MaxForce or MaxVelocity is negative or a
    // setting is not a number.
    RigidbodyMovement(const Abstracts::Controllers::IEntityController& controller,
                      std::shared_ptr<PlayerMovementSettings> settings);

    void Tick(const float3& direction) override;
    void FixedTick() override;
    void LateTick() override;
    void Pause() override;
    void Play() override;

    // The movement planned for the next physics step.
    float3 PlannedMovement() const { return _movement; }
    bool CanMove() const { return _canMove; }

private:
    Scenes::Handle<ScenePhysics::Rigidbody> _rigidbody;
    Scenes::Transform* _transform;
    float3 _movement{0.0f};
    bool _canMove = true;
    std::shared_ptr<PlayerMovementSettings> _movementSettingsScriptable;
};

}  // namespace Velmora::Movements
