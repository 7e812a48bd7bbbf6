// A physics scene with one body for the mover tests: an object "Player" with a Rigidbody (no
// gravity) or a CharacterController, reached through a plain entity controller.
#pragma once

#include <memory>

#include "engine/scene/Transform.h"
#include "game/frontend/movement/IEntityController.h"
#include "game/frontend/movement/MovementSettings.h"
#include "tests/engine/scenephysics/PhysicsTestScene.h"

namespace Velmora::Tests::MovementSupport {

struct ObjectController : Abstracts::Controllers::IEntityController {
    explicit ObjectController(Scenes::SceneObject& object) : object(&object) {}
    Scenes::Transform& Transform() const override { return object->GetTransform(); }
    Scenes::SceneObject* object;
};

inline std::shared_ptr<Movements::PlayerMovementSettings> Settings(float speed = 5.0f, float maxVelocity = 6.0f,
                                                                   float maxForce = 20.0f, float forceMultiplier = 1.0f,
                                                                   float torqueMultiplier = 1.0f) {
    auto settings = std::make_shared<Movements::PlayerMovementSettings>();
    settings->MovementSettings = {speed, maxVelocity, 0.0f, maxForce, forceMultiplier, torqueMultiplier};
    return settings;
}

}  // namespace Velmora::Tests::MovementSupport
