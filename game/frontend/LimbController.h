// The scene side of a limb's motion: it plays the limb's animation by setting its animator's
// "Trigger", when something first touches the limb's trigger and when the limb's attack starts,
// and it turns the limb towards whatever stays in its trigger, within yaw and pitch limits taken
// about the world's axes. While enabled, an attack speed upgrade sets its animator's speed. The body's RotationHelper records in it where the limb sat relative to
// the body when the body was first stood up, and the look rotation of that direction.
//
// References left empty in the file are taken from the limb's own object.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/ITriggerListener.h"
#include "game/core/helpers/MonoExtensions.h"
#include "game/events/AttackSpeedIncreasePowerUpEvent.h"
#include "game/frontend/MonoEventBusHandler.h"
#include "game/frontend/IAttackLimbController.h"

namespace Velmora::Controllers {

class LimbController : public Handlers::MonoEventBusHandler<EventBuses::AttackSpeedIncreasePowerUpEvent>,
                       public ScenePhysics::ITriggerListener {
public:
    // The animator parameter every limb animation starts on.
    static inline const int Trigger = Animation::Animator::ParameterId("Trigger");

    Scenes::Handle<ScenePhysics::BoxCollider> _boxCollider;
    float rotationSpeed = 1.0f;  // degrees per second
    float minYaw = -45.0f;
    float maxYaw = 45.0f;
    float minPitch = -45.0f;  // looking up is a negative pitch
    float maxPitch = 45.0f;
    Scenes::Handle<Animation::Animator> _animator;

    ScenePhysics::BoxCollider* BoxCollider() { return Helpers::MonoExtensions::GetReference(*this, _boxCollider); }
    Abstracts::Controllers::IAttackLimbController* AttackLimbController() { return Helpers::MonoExtensions::GetReference(*this, _attackLimbController); }

    void AnimationSequence();
    void Play() { AnimationSequence(); }
    void DyingAnimation() { AnimationSequence(); }

    // The world rotation that faces `point` as far as the limits allow, without roll. A point on
    // the limb itself gives the current rotation.
    quaternion TargetRotation(const float3& point) const;
    // Turns towards TargetRotation(point) by at most rotationSpeed * deltaTime degrees.
    void TurnTowards(const float3& point, float deltaTime);

    void Handle(EventBuses::AttackSpeedIncreasePowerUpEvent event) override;

    void OnTriggerEnter(ScenePhysics::Collider& other) override;
    void OnTriggerStay(ScenePhysics::Collider& other) override;

    float3 LimbDirection() const { return _limbDirection; }
    void SetLimbDirection(const float3& direction) { _limbDirection = direction; }
    quaternion OffsetLookAtRotation() const { return _offsetLookAtRotation; }
    void SetOffsetLookAtRotation(const quaternion& rotation) { _offsetLookAtRotation = rotation; }

private:
    Scenes::Handle<Abstracts::Controllers::IAttackLimbController> _attackLimbController;
    float3 _limbDirection{0.0f};
    quaternion _offsetLookAtRotation = Math::Identity();
};

}  // namespace Velmora::Controllers
