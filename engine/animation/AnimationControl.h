// What a skinned-animated entity is asked to play. Game code never writes these fields one by
// one: it calls RunAnimation, which fills AnimationControl and sets AnimationControlState to
// Start; the animation player takes the request up at its next update and marks it Playing.
// Game systems repeat their request every frame, so a request naming the clip that already plays
// only updates its blend and speed: it neither restarts the clip nor fades again.
//
//   AnimationId          index into the clip list baked for the entity's model
//   BlendFactor          0..1, the mix inside the clip (for a locomotion clip: standing to running)
//   SpeedFactor          playback rate; 1 is the clip's own speed, 0 holds the pose
//   StartNormalizedTime  0..1 of the clip's length, where a newly started clip begins
//   TransitionSpeed      seconds the cross-fade from the current clip takes; 0 cuts over at once
#pragma once

#include <cstdint>

#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Animation {

struct AnimationControl : Ecs::IComponentData {
    int32_t AnimationId = 0;
    float BlendFactor = 0.0f;
    float SpeedFactor = 1.0f;
    float StartNormalizedTime = 0.0f;
    float TransitionSpeed = 0.0f;
};

enum class AnimationControlStateType : uint8_t {
    None = 0,     // nothing requested yet: the model holds its bind pose
    Start = 1,    // a request waits for the player
    Playing = 2,  // the player has taken the current request up
};

// Kept apart from AnimationControl so that the player can mark requests taken while game jobs
// only ever write the request.
struct AnimationControlState : Ecs::IComponentData {
    AnimationControlStateType State = AnimationControlStateType::None;
};

// The run request: makes the entity play `animationId` with the given blend and speed, fading
// over from the current clip.
inline void RunAnimation(AnimationControl& control, AnimationControlState& state, int32_t animationId,
                         float blendFactor, float speedFactor, float startNormalizedTime, float transitionSpeed) {
    control = AnimationControl{{}, animationId, blendFactor, speedFactor, startNormalizedTime, transitionSpeed};
    state.State = AnimationControlStateType::Start;
}

}  // namespace Velmora::Animation
