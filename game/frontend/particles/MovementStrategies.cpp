/*
 * Implements the three ways an effect object reaches its target: placed at once, glided or hopped.
 * The strategies keep no state per object, so one can serve many; the running tween belongs to the
 * transform, and the two tweened moves first kill whatever still runs on it.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "game/frontend/particles/CurveMoveToTargetStrategy.h"
#include "game/frontend/particles/IParticleObject.h"
#include "game/frontend/particles/MoveToTargetStrategy.h"
#include "game/frontend/particles/SpawnToTargetStrategy.h"

namespace Velmora::Particles {

namespace {

// A replay must not leave the previous glide fighting the new one.
Scenes::Transform* Restarted(IParticleObject& particle) {
    Scenes::SceneObject* object = particle.GetSceneObject();
    // An object already being destroyed gives null, and the callers then start no tween.
    if (!object) return nullptr;
    Tweening::TweenRunner::Current().Kill(&object->GetTransform());
    return &object->GetTransform();
}

}  // namespace

// The duration is ignored, since the object arrives at once.
void SpawnToTargetStrategy::Move(IParticleObject& particle, const float3& targetPosition, float) {
    if (Scenes::SceneObject* object = particle.GetSceneObject()) object->GetTransform().SetPosition(targetPosition);
}

void MoveToTargetStrategy::Move(IParticleObject& particle, const float3& targetPosition, float duration) {
    if (Scenes::Transform* transform = Restarted(particle))
        Tweening::Move(*transform, targetPosition, duration).SetEase(_movementEase);
}

void CurveMoveToTargetStrategy::Move(IParticleObject& particle, const float3& targetPosition, float duration) {
    // The ease and hop settings are read at each move, so a changed asset affects the next play.
    if (Scenes::Transform* transform = Restarted(particle))
        Tweening::Jump(*transform, targetPosition, _jumpPower, _numJumps, duration).SetEase(_movementEase);
}

}  // namespace Velmora::Particles
