// One clip of a model's clip table. An animated entity carries its model's table as a buffer of
// these, indexed by AnimationControl.AnimationId; whoever makes the entity (a baker, a system,
// a test) fills it, in the order the model's clips are numbered.
//
//   Length               seconds the clip lasts at speed 1; a clip of length 0 (or less) is a
//                        still pose and reports no event
//   Loop                 a looping clip starts over at its end, others hold their last pose
//   EventNormalizedTime  0..1 of the length where the clip reports an event (the moment a blow
//                        lands or a shot leaves); NoEvent (or anything outside 0..1) for none.
//                        A looping clip reports it once in every pass; at 1 that is the end of
//                        the pass, so a clip started at 0 does not report it at once.
#pragma once

#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Animation {

struct AnimationClip : Ecs::IBufferElementData {
    // Models have a handful of clips; four stay inside the chunk.
    static constexpr int InternalBufferCapacity = 4;
    static constexpr float NoEvent = -1.0f;

    float Length = 1.0f;
    float EventNormalizedTime = NoEvent;
    bool Loop = false;
};

}  // namespace Velmora::Animation
