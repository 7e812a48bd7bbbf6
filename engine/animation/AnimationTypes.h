// Makes the Animator usable in scene and template files: the component with its Speed and States,
// and the records its states are made of (AnimatorState, AnimatorClip, AnimatorEvent,
// AnimatorTransition). Safe to call more than once.
#pragma once

namespace Velmora::Animation {

void RegisterAnimationTypes();

}  // namespace Velmora::Animation
