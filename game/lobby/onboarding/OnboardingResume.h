// Where the onboarding resumes from the saved "ONBOARDING_STATE". Only the states that start a
// step (or finish the onboarding) are resumed; any other value, which only a damaged store can
// hold, would leave the player under the darkened screen with no step to follow, so it starts the
// onboarding from its first step instead, with a warning naming the value.
#pragma once

#include <cstdint>

#include "game/lobby/onboarding/OnboardingMenuState.h"

namespace Velmora::Onboarding {

// True for the states the onboarding acts on when it resumes at them.
bool IsResumable(OnboardingMenuState state);

OnboardingMenuState ResumeState(int32_t stored);

}  // namespace Velmora::Onboarding
