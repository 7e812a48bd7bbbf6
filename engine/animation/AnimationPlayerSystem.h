// The animation player: every frame it takes up each animated entity's run request, advances the
// clips and keeps the cross-fade, in AnimationPlayerState. An entity it plays carries
// AnimationControl, AnimationControlState, AnimationPlayerState (the control authoring bakes all
// three) and its model's clip table, a buffer of AnimationClip.
//
// Per entity and update, with the frame's DeltaTime:
// - A waiting request (state Start) naming the clip that plays now only takes its blend and speed:
//   the clip runs on and a fade under way goes on. A request for another clip starts it at its
//   StartNormalizedTime and fades from the clip that played over TransitionSpeed seconds (a cut
//   when that is 0 or nothing played). Either way the state turns Playing. A request whose id is
//   not in the clip table is left waiting and changes nothing.
// - The time of the update is then spent in the clips: each advances by DeltaTime times its speed
//   (a negative speed holds it like 0), so a clip started in this update is already DeltaTime in,
//   and the fade by DeltaTime. A looping clip wraps, others stop at their end.
// - EventCount says how often the current clip passed its event in this update; a clip that
//   starts exactly at its event time reports it in its first update.
//
// It runs in the presentation group in any game state. Systems that write requests order
// themselves before it (UpdateBefore = Types<Animation::AnimationPlayerSystem>) and systems that
// read EventCount after it, so neither a request nor an event waits a frame.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationControl.h"
#include "engine/animation/AnimationPlayerState.h"
#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"

namespace Velmora::Animation {

struct AnimationPlayerJob {
    float DeltaTime = 0.0f;

    void operator()(const AnimationControl& control, AnimationControlState& controlState, AnimationPlayerState& player,
                    Ecs::DynamicBuffer<AnimationClip> clips) const;
};

struct AnimationPlayerSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
};

}  // namespace Velmora::Animation
