// Moves a character controller straight by the direction at a fixed speed, in the physics step,
// and keeps it inside the arena (x and z within 20 of the centre, y within -2..8.5). The updates'
// plans add up until the next physics step moves them, so the distance does not depend on how
// many steps a frame has.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scenephysics/CharacterController.h"
#include "game/frontend/movement/IEntityController.h"
#include "game/frontend/movement/IMover.h"

namespace Velmora::Scenes {
class Transform;
}

namespace Velmora::Movements {

class CharacterMovement final : public Abstracts::Movements::IMover {
public:
    // The controller is the CharacterController on the object. Throws std::invalid_argument when
    // there is none or the speed is negative or not a number.
    CharacterMovement(const Abstracts::Controllers::IEntityController& controller, float speed);

    void Tick(const float3& direction) override;
    void FixedTick() override;
    void LateTick() override;
    // The plan of the update before goes too: the next frame's physics steps come first.
    void Pause() override {
        _canMove = false;
        _movement = float3(0.0f);
    }
    void Play() override { _canMove = true; }

    // What the next physics step will move.
    float3 PlannedMovement() const { return _movement; }

private:
    Scenes::Handle<ScenePhysics::CharacterController> _characterController;
    Scenes::Transform* _transform;
    float _speed;
    bool _canMove = true;
    float3 _movement{0.0f};
};

}  // namespace Velmora::Movements
