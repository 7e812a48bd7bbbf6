/*
 * Describes the animator's data types to the type registry by field name, working from the inner
 * records outwards: events before the clips that list them, states before the Animator component
 * that holds them.
 */
#include "engine/animation/AnimationTypes.h"

#include <mutex>

#include "engine/animation/Animator.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Animation {

void RegisterAnimationTypes() {
    static std::once_flag once;
    // A caller that arrives while another thread is registering waits for it to finish, so on
    // return the types are there for both.
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        TypeRegistry::Record<AnimatorEvent>("AnimatorEvent")
            .Field("Time", &AnimatorEvent::Time)
            .Field("Function", &AnimatorEvent::Function);
        TypeRegistry::Record<AnimatorClip>("AnimatorClip")
            .Field("Length", &AnimatorClip::Length)
            .Field("Loop", &AnimatorClip::Loop)
            .Field("Events", &AnimatorClip::Events);
        TypeRegistry::Record<AnimatorTransition>("AnimatorTransition")
            .Field("To", &AnimatorTransition::To)
            .Field("Trigger", &AnimatorTransition::Trigger);
        TypeRegistry::Record<AnimatorState>("AnimatorState")
            .Field("Name", &AnimatorState::Name)
            .Field("Clip", &AnimatorState::Clip)
            .Field("Transitions", &AnimatorState::Transitions);
        TypeRegistry::Component<Animator>("Animator")
            .Field("Speed", &Animator::Speed)
            .Field("States", &Animator::States);
    });
}

}  // namespace Velmora::Animation
