// What an animated entity plays now, kept by the animation player and read by whatever draws the
// pose or waits for a clip's event. Nothing but the player writes it.
//
// While a fade runs, the pose is the previous clip's at PreviousTime mixed with the current
// clip's at CurrentTime, the current one weighing CurrentWeight(). A clip index of NoClip means
// nothing: with no current clip the model holds its bind pose.
//
// EventCount is how many times, in the player's last update, the current clip passed its
// AnimationClip.EventNormalizedTime: 0 in most frames, 1 in the frame of the moment, more only
// when one frame spans several passes of a short looping clip. A clip fading out reports nothing.
#pragma once

#include <cstdint>

#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Animation {

struct AnimationPlayerState : Ecs::IComponentData {
    static constexpr int32_t NoClip = -1;

    int32_t CurrentClip = NoClip;
    float CurrentTime = 0.0f;  // seconds into the current clip
    float BlendFactor = 0.0f;
    float SpeedFactor = 1.0f;

    int32_t PreviousClip = NoClip;
    float PreviousTime = 0.0f;
    float PreviousBlendFactor = 0.0f;
    float PreviousSpeedFactor = 1.0f;

    float FadeDuration = 0.0f;  // seconds; the fade is over once FadeElapsed reaches it
    float FadeElapsed = 0.0f;

    int32_t EventCount = 0;

    // The current clip's share of the pose, 0..1.
    float CurrentWeight() const {
        if (PreviousClip == NoClip || FadeDuration <= 0.0f) return 1.0f;
        const float weight = FadeElapsed / FadeDuration;
        return weight < 1.0f ? weight : 1.0f;
    }
};

}  // namespace Velmora::Animation
