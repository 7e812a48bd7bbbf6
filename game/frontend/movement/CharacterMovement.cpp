/*
 * Gathers planned distance in Tick, spends it in FixedTick and corrects the position in LateTick,
 * with _movement as the link between the updates and the physics steps. The transform is held as a
 * plain pointer and must outlive the mover, while the character controller is held by a handle
 * that is checked before each move.
 */
#include "game/frontend/movement/CharacterMovement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace Velmora::Movements {

namespace {

constexpr float ArenaHalfSize = 20.0f;
constexpr float FloorLimit = -2.0f;
constexpr float CeilingLimit = 8.5f;

}  // namespace

CharacterMovement::CharacterMovement(const Abstracts::Controllers::IEntityController& controller, float speed)
    : _transform(&controller.Transform()), _speed(speed) {
    const std::string& object = _transform->Owner().Name();
    auto* character = _transform->Owner().GetComponent<ScenePhysics::CharacterController>();
    if (!character) throw std::invalid_argument("CharacterMovement needs a CharacterController on '" + object + "'");
    _characterController = character;
    // The isfinite test is needed as well, since NaN < 0 is false and would slip through.
    if (!std::isfinite(speed) || speed < 0.0f)
        throw std::invalid_argument("CharacterMovement on '" + object + "': speed " + std::to_string(speed) +
                                    " is negative or not a number");
}

void CharacterMovement::Tick(const float3& direction) {
    // Added up, and used up by the next step: a frame may have two physics steps or none, and the
    // distance must be the frame's either way.
    if (!_canMove) {
        _movement = float3(0.0f);
        return;
    }
    // At speed 5 and a frame of 0.02 s a full direction adds 0.1; two updates without a step
    // between them plan 0.2.
    _movement += direction * (_speed * _transform->Owner().Runtime().Time().DeltaTime);
}

void CharacterMovement::FixedTick() {
    if (glm::length(_movement) <= 0.0f) return;
    if (ScenePhysics::CharacterController* character = _characterController.Get()) character->Move(_movement);
    // Cleared even when the controller is gone, and after the first step, so a second step in the
    // same frame moves nothing.
    _movement = float3(0.0f);
}

void CharacterMovement::LateTick() {
    const float3 position = _transform->Position();
    const float3 clamped(std::clamp(position.x, -ArenaHalfSize, ArenaHalfSize), std::clamp(position.y, FloorLimit, CeilingLimit),
                         std::clamp(position.z, -ArenaHalfSize, ArenaHalfSize));
    if (clamped != position) _transform->SetPosition(clamped);
}

}  // namespace Velmora::Movements
