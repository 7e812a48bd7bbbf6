// Makes the onboarding's components usable in scene files.
#pragma once

namespace Velmora::Onboarding {

void RegisterOnboardingTypes();

}  // namespace Velmora::Onboarding
