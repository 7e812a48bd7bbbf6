/*
 * Registers the limb components under the names scene files use, each with its fields and, where
 * it has settings, a check that throws a FieldError naming the bad field. The three attack limb
 * kinds share one registration template and one check, so a field or rule added there reaches them
 * all. The animation event handler has no fields, but its method is also registered as an
 * animation event.
 */
#include "game/frontend/LimbTypes.h"

#include <mutex>
#include <string>

#include <fmt/format.h>

#include "engine/animation/AnimationEvents.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frontend/AnimationEventHandler.h"
#include "game/frontend/LimbController.h"
#include "game/frontend/MeleeAttackLimbController.h"
#include "game/frontend/RangeAttackLimbController.h"
#include "game/frontend/SpecialAttackLimbController.h"

namespace Velmora::Controllers {

namespace {

using Scenes::FieldError;
using Scenes::TypeRegistry;

// The comparisons are negated so that NaN is refused as well. TargetRotation relies on this order,
// since std::clamp is undefined when its lower bound is above its upper one. Equal bounds pass and
// pin the angle: 10 and 10 always give a yaw of 10.
void CheckLimb(const LimbController& limb) {
    // A range turned inside out has no rotation in it to clamp to.
    if (!(limb.minYaw <= limb.maxYaw))
        throw FieldError::At("minYaw", fmt::format("minYaw is {}, above maxYaw {}", limb.minYaw, limb.maxYaw));
    if (!(limb.minPitch <= limb.maxPitch))
        throw FieldError::At("minPitch", fmt::format("minPitch is {}, above maxPitch {}", limb.minPitch, limb.maxPitch));
    // Zero passes; TurnTowards then has a step of 0 degrees.
    if (!(limb.rotationSpeed >= 0.0f))
        throw FieldError::At("rotationSpeed", fmt::format("rotationSpeed is {}, but a limb cannot turn backwards", limb.rotationSpeed));
}

// Takes the base class, so the same rules hold for melee, range and special limbs. An index of 0
// and a damage of 0 both pass, while an attack time of 0 does not.
void CheckAttackLimb(const BaseAttackLimbController& limb) {
    if (limb._typeIndex < 0)
        throw FieldError::At("_typeIndex", fmt::format("_typeIndex is {}, but it is a place in the limb spawner's list", limb._typeIndex));
    if (limb._damage < 0) throw FieldError::At("_damage", fmt::format("_damage is {}, but a hit cannot heal", limb._damage));
    if (!(limb._attackTime > 0.0f))
        throw FieldError::At("_attackTime", fmt::format("_attackTime is {}, but a limb needs an attack time above 0 seconds", limb._attackTime));
}

// T has to offer all these members under these names, which the attack limbs get from
// BaseAttackLimbController. The lambda lets a check written for the base accept a T.
template <class T>
void RegisterAttackLimb(std::string name) {
    TypeRegistry::Component<T>(std::move(name))
        .Field("_boxCollider", &T::_boxCollider)
        .Field("_limbController", &T::_limbController)
        .Field("_particleAttackPoint", &T::_particleAttackPoint)
        .Field("_typeIndex", &T::_typeIndex)
        .Field("_animationEventHandler", &T::_animationEventHandler)
        .Field("_damage", &T::_damage)
        .Field("_attackTime", &T::_attackTime)
        .Check([](const T& limb) { CheckAttackLimb(limb); });
}

}  // namespace

void RegisterLimbTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        TypeRegistry::Component<LimbController>("LimbController")
            .Field("_boxCollider", &LimbController::_boxCollider)
            .Field("rotationSpeed", &LimbController::rotationSpeed)
            .Field("minYaw", &LimbController::minYaw)
            .Field("maxYaw", &LimbController::maxYaw)
            .Field("minPitch", &LimbController::minPitch)
            .Field("maxPitch", &LimbController::maxPitch)
            .Field("_animator", &LimbController::_animator)
            .Check(CheckLimb);
        TypeRegistry::Component<AnimationEventHandler>("AnimationEventHandler");
        // Clips find the method by this string, so renaming the C++ method must leave the string
        // as it is.
        Animation::AnimationEvents::Register<AnimationEventHandler>("TriggerEvent", &AnimationEventHandler::TriggerEvent);
        RegisterAttackLimb<MeleeAttackLimbController>("MeleeAttackLimbController");
        RegisterAttackLimb<RangeAttackLimbController>("RangeAttackLimbController");
        RegisterAttackLimb<SpecialAttackLimbController>("SpecialAttackLimbController");
    });
}

}  // namespace Velmora::Controllers
