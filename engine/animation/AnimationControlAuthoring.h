// Makes a scene object's entity skinned-animated: bakes AnimationControl with the clip it plays
// first and AnimationControlState at Start, so the player begins that clip without a request from
// the game, and an empty AnimationPlayerState, on an entity with a movable transform (the model is
// drawn where the entity is). The clip table (a buffer of AnimationClip) belongs to the model and
// is added by whoever bakes the model; without it the player leaves the entity alone.
#pragma once

#include "engine/animation/AnimationControl.h"
#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Animation {

class AnimationControlAuthoring final : public Scenes::Component {
public:
    int32_t AnimationId = AnimationControl{}.AnimationId;
    float BlendFactor = AnimationControl{}.BlendFactor;
    float SpeedFactor = AnimationControl{}.SpeedFactor;
    float StartNormalizedTime = AnimationControl{}.StartNormalizedTime;
    float TransitionSpeed = AnimationControl{}.TransitionSpeed;
};

class AnimationControlBaker final : public Scenes::Baker<AnimationControlAuthoring> {
public:
    void Bake(const AnimationControlAuthoring& authoring) override;
};

}  // namespace Velmora::Animation
