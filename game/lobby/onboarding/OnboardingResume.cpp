/*
 * Turns the saved number into a step to resume at, falling back to NONE for whatever IsResumable
 * does not list.
 */
#include "game/lobby/onboarding/OnboardingResume.h"

#include "engine/core/Log.h"
#include "game/lobby/onboarding/OnboardingKeys.h"

namespace Velmora::Onboarding {

bool IsResumable(OnboardingMenuState state) {
    switch (state) {
        case OnboardingMenuState::NONE:
        case OnboardingMenuState::DefaulItem:
        case OnboardingMenuState::MergePrepare:
        case OnboardingMenuState::MergeFinish:
        case OnboardingMenuState::FightClick:
        case OnboardingMenuState::OnboardingEnd:
            return true;
        // Catches named steps such as PurchaseSlot (2) as well as numbers without an enumerator,
        // such as 42.
        default:
            return false;
    }
}

OnboardingMenuState ResumeState(int32_t stored) {
    // The enum's underlying type is int32_t, so casting an unknown number is well defined and the
    // check can follow: 5 gives MergeFinish, 3 gives NONE.
    const auto state = static_cast<OnboardingMenuState>(stored);
    if (IsResumable(state)) return state;
    Log::Warn("\"{}\" holds {}, which is no step the onboarding resumes at; it starts again from its first step",
                 OnboardingKeys::OnboardingState, stored);
    return OnboardingMenuState::NONE;
}

}  // namespace Velmora::Onboarding
