// What the onboarding's steps share when they point with a hand: the pulse (from 0.7 to full size
// and back, one second each way) and showing the hand they point with, since a hand no step has
// used yet waits hidden rather than pointing at nothing.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/lobby/onboarding/OnboardingHand.h"

namespace Velmora::Onboarding {

inline constexpr float PulseFrom = 0.7f;
inline constexpr float PulseTo = 1.0f;
inline constexpr float PulseTime = 1.0f;  // seconds
inline constexpr float SlideTime = 1.0f;  // seconds

// The hand, its object shown; null without one.
inline OnboardingHand* ShownHand(const Scenes::Handle<OnboardingHand>& hand) {
    OnboardingHand* live = hand.Get();
    if (live && !live->Owner().ActiveSelf()) live->Owner().SetActive(true);
    return live;
}

}  // namespace Velmora::Onboarding
