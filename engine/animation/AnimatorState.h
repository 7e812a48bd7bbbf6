// A state of an Animator's state machine with the clip it plays and the ways out of it; designer
// data, filled in scene and template files.
//
//   { "Name": "Attack",
//     "Clip": { "Length": 0.6, "Loop": false, "Events": [ { "Time": 0.35, "Function": "TriggerEvent" } ] },
//     "Transitions": [ { "To": "Idle" } ] }
//
// An event calls the callback registered under Function (see AnimationEvents.h) on the animator's
// object when the clip's time passes Time (seconds, 0..Length). A transition with a Trigger is
// taken when that trigger is set, and uses it up; one without is taken when the clip has played
// to its end (for a looping clip, the end of its first pass). The first matching transition in
// list order wins.
#pragma once

#include <string>
#include <vector>

namespace Velmora::Animation {

struct AnimatorEvent {
    float Time = 0.0f;
    std::string Function;
};

struct AnimatorClip {
    float Length = 1.0f;
    bool Loop = false;
    std::vector<AnimatorEvent> Events;
};

struct AnimatorTransition {
    std::string To;
    std::string Trigger;
};

struct AnimatorState {
    std::string Name;
    AnimatorClip Clip;
    std::vector<AnimatorTransition> Transitions;
};

}  // namespace Velmora::Animation
