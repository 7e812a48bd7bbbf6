/*
 * Gives one entity the request and the player state that AnimationPlayerJob works on; RunAnimation
 * writes the authoring values into control and state first, because AddComponent is handed the
 * finished structs.
 */
#include "engine/animation/AnimationControlAuthoring.h"

#include "engine/animation/AnimationPlayerState.h"

namespace Velmora::Animation {

void AnimationControlBaker::Bake(const AnimationControlAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AnimationControl control;
    AnimationControlState state;
    RunAnimation(control, state, authoring.AnimationId, authoring.BlendFactor, authoring.SpeedFactor,
                 authoring.StartNormalizedTime, authoring.TransitionSpeed);
    AddComponent(entity, control);
    AddComponent(entity, state);
    AddComponent(entity, AnimationPlayerState{});
}

}  // namespace Velmora::Animation
