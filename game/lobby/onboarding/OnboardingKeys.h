// The preference-store keys of the onboarding, all integers that read 0 when absent.
#pragma once

namespace Velmora::Onboarding {

struct OnboardingKeys {
    // The OnboardingMenuState at which the onboarding resumes.
    static constexpr const char* OnboardingState = "ONBOARDING_STATE";
    // 0: the onboarding may run; 1: it is finished for good.
    static constexpr const char* CanOnboarding = "CAN_ONBOARDING";
    // 1 once the starting gold has been granted.
    static constexpr const char* DefaultMoney = "DEFAULT_MONEY";
};

}  // namespace Velmora::Onboarding
