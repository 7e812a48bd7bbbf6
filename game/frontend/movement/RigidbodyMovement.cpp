/*
 * Drives a rigidbody by velocity changes: Tick sets the plan, FixedTick pushes by it and LateTick
 * holds the body in the arena. Unlike CharacterMovement, the plan is replaced at each update and
 * not used up by a step, so two steps in one frame both push by the same plan. Pause and Play
 * switch the planning and the body's constraints together.
 */
#include "game/frontend/movement/RigidbodyMovement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace Velmora::Movements {

namespace {

// The engine's tolerance for "this vector is zero".
constexpr float ZeroMovementSq = 1e-10f;
// A plan of one unit is a push of 100: plans are frame-sized distances, pushes are velocities.
constexpr float ForcePerMovement = 100.0f;
constexpr float OverSpeedBrake = 0.75f;
constexpr float ArenaHalfSize = 20.0f;
constexpr float FloorLimit = -1.0f;
constexpr float CeilingLimit = 8.5f;

// Rejects unusable settings before the first step, naming the field and the object in the message.
// The mayBeNegative column marks fields where a negative value is accepted; MaxVelocity and
// MaxForce are limits and must be at least 0.
void CheckSettings(const PlayerMovementSettings* settings, const std::string& object) {
    if (!settings) throw std::invalid_argument("RigidbodyMovement on '" + object + "' has no movement settings");
    const MovementSettings& s = settings->MovementSettings;
    const struct {
        const char* name;
        float value;
        bool mayBeNegative;
    } fields[] = {{"Speed", s.Speed, true},
                  {"MaxVelocity", s.MaxVelocity, false},
                  {"DampingFactor", s.DampingFactor, true},
                  {"MaxForce", s.MaxForce, false},
                  {"ForceMultiplierDefault", s.ForceMultiplierDefault, true},
                  {"TorqueMultiplierDefault", s.TorqueMultiplierDefault, true},
                  {"SpeedBuff", settings->SpeedBuff, true}};
    for (const auto& field : fields) {
        // Tested before the sign, because NaN compares false with 0 and would pass the check
        // below.
        if (!std::isfinite(field.value))
            throw std::invalid_argument("movement settings of '" + object + "': " + field.name + " is not a number");
        if (!field.mayBeNegative && field.value < 0.0f)
            throw std::invalid_argument("movement settings of '" + object + "': " + field.name + " is negative (" +
                                        std::to_string(field.value) + ")");
    }
}

}  // namespace

RigidbodyMovement::RigidbodyMovement(const Abstracts::Controllers::IEntityController& controller,
                                     std::shared_ptr<PlayerMovementSettings> settings)
    : _transform(&controller.Transform()), _movementSettingsScriptable(std::move(settings)) {
    const std::string& object = _transform->Owner().Name();
    auto* body = _transform->Owner().GetComponent<ScenePhysics::Rigidbody>();
    if (!body) throw std::invalid_argument("RigidbodyMovement needs a Rigidbody on '" + object + "'");
    _rigidbody = body;
    // Checked once, here. The settings are shared and can change later, so FixedTick still guards
    // its force limit itself.
    CheckSettings(_movementSettingsScriptable.get(), object);
}

void RigidbodyMovement::Tick(const float3& direction) {
    if (!_canMove) {
        _movement = float3(0.0f);
        return;
    }
    const float frameTime = _transform->Owner().Runtime().Time().DeltaTime;
    // TotalSpeed is read at each update, so a changed SpeedBuff counts from the next one without
    // rebuilding the mover.
    _movement = direction * (_movementSettingsScriptable->TotalSpeed() * frameTime);
}

void RigidbodyMovement::FixedTick() {
    // The threshold is on the squared length, so plans shorter than about 0.00001 count as
    // standing still. Such a step neither brakes, pushes nor rolls the body.
    if (glm::dot(_movement, _movement) < ZeroMovementSq) return;
    ScenePhysics::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    const MovementSettings& settings = _movementSettingsScriptable->MovementSettings;
    // min/max rather than std::clamp: a limit made negative at run time must not be undefined.
    const float limit = std::max(settings.MaxForce, 0.0f);
    // At total speed 6 and a frame of 0.02 s, full sideways direction plans 0.12, which becomes a
    // push of 12. A MaxForce of 10 cuts it to 10, and a ForceMultiplierDefault of 0.5 makes the
    // velocity change 5. Each axis is limited by itself, so a diagonal push can be longer than
    // MaxForce.
    const float fx = std::min(std::max(_movement.x * ForcePerMovement, -limit), limit);
    const float fz = std::min(std::max(_movement.z * ForcePerMovement, -limit), limit);

    const float3 velocity = body->LinearVelocity();
    // Braking comes before the push, so the new push is added at full strength. With MaxVelocity
    // 8, a body at 10 drops to 7.5 and may pass 8 again through the push; the next pushing step
    // then brakes it once more. The length includes vertical speed, so a fast fall is braked too.
    if (glm::length(velocity) > settings.MaxVelocity) body->SetLinearVelocity(velocity * OverSpeedBrake);

    body->AddForce(float3(fx, 0.0f, fz) * settings.ForceMultiplierDefault, ScenePhysics::ForceMode::VelocityChange);
    // A plan with x exactly 0, straight forward or back, takes the negative torque as well.
    const float torque = _movement.x >= 0.0f ? -settings.TorqueMultiplierDefault : settings.TorqueMultiplierDefault;
    body->AddTorque(float3(0.0f, 0.0f, torque), ScenePhysics::ForceMode::Force);
}

void RigidbodyMovement::LateTick() {
    const float3 position = _transform->Position();
    const float3 clamped(std::clamp(position.x, -ArenaHalfSize, ArenaHalfSize), std::clamp(position.y, FloorLimit, CeilingLimit),
                         std::clamp(position.z, -ArenaHalfSize, ArenaHalfSize));
    // Writing the transform teleports the body at the next step, so it is written only when it must.
    if (clamped != position) _transform->SetPosition(clamped);
}

void RigidbodyMovement::Pause() {
    if (ScenePhysics::Rigidbody* body = _rigidbody.Get()) body->Constraints = ScenePhysics::RigidbodyConstraints::FreezeAll;
    _canMove = false;
    // The next frame's physics steps come before its update, and a Play may come first.
    _movement = float3(0.0f);
}

void RigidbodyMovement::Play() {
    // Sets the constraints to None and does not restore earlier ones, so any set before Pause are
    // gone after Play.
    if (ScenePhysics::Rigidbody* body = _rigidbody.Get()) body->Constraints = ScenePhysics::RigidbodyConstraints::None;
    _canMove = true;
}

}  // namespace Velmora::Movements
