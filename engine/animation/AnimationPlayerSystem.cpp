#include "engine/animation/AnimationPlayerSystem.h"

#include <cmath>

#include "engine/ecs/SystemState.h"

namespace Velmora::Animation {

namespace {

float PlaybackRate(float speedFactor) {
    // Written so that NaN holds too.
    return speedFactor > 0.0f ? speedFactor : 0.0f;
}

// Where in its length (0..1) a clip started at `normalized` begins.
double StartPoint(const AnimationClip& clip, float normalized) {
    const double start = std::isfinite(normalized) ? double(normalized) : 0.0;
    if (clip.Loop) return start - std::floor(start);
    return start < 0.0 ? 0.0 : (start > 1.0 ? 1.0 : start);
}

bool HasEvent(const AnimationClip& clip) {
    return clip.EventNormalizedTime >= 0.0f && clip.EventNormalizedTime <= 1.0f;
}

// Moves a clip on by `advance` seconds from `time` (or, for a clip just started, from the point
// `startPoint`, which then counts as passed) and returns how often it passed its event. Event
// arithmetic stays in fractions of the length, in double, so that a clip started on its event
// time meets it exactly.
int Play(const AnimationClip& clip, float& time, double advance, bool started, double startPoint) {
    const double length = clip.Length;
    if (!(length > 0.0)) {
        time = 0.0f;
        return 0;
    }
    const double from = started ? startPoint : double(time) / length;
    const double to = from + advance / length;
    int passes = 0;
    if (clip.Loop) {
        if (HasEvent(clip)) {
            // The event comes at `at` + k for every whole k; count those in (from, to], and the
            // starting point itself for a clip that starts there.
            const double at = clip.EventNormalizedTime;
            passes = int(std::floor(to - at) - std::floor(from - at));
            if (started && from == at) ++passes;
        }
        const double wrapped = to - std::floor(to);
        time = float(wrapped * length);
        if (double(time) >= length) time = 0.0f;
    } else {
        const double end = to < 1.0 ? to : 1.0;
        if (HasEvent(clip)) {
            const double at = clip.EventNormalizedTime;
            if ((from < at || (started && from == at)) && at <= end) passes = 1;
        }
        time = float(end * length);
    }
    return passes;
}

void EndFade(AnimationPlayerState& player) {
    player.PreviousClip = AnimationPlayerState::NoClip;
    player.FadeDuration = 0.0f;
    player.FadeElapsed = 0.0f;
}

}  // namespace

void AnimationPlayerJob::operator()(const AnimationControl& control, AnimationControlState& controlState,
                                    AnimationPlayerState& player, Ecs::DynamicBuffer<AnimationClip> clips) const {
    const int32_t clipCount = clips.Length();
    // A table made shorter since a clip started takes that clip away rather than reading past it.
    if (player.CurrentClip >= clipCount) player.CurrentClip = AnimationPlayerState::NoClip;
    if (player.PreviousClip >= clipCount) EndFade(player);

    bool started = false;
    double startPoint = 0.0;
    if (controlState.State == AnimationControlStateType::Start && control.AnimationId >= 0 &&
        control.AnimationId < clipCount) {
        if (control.AnimationId != player.CurrentClip) {
            if (player.CurrentClip != AnimationPlayerState::NoClip && control.TransitionSpeed > 0.0f) {
                player.PreviousClip = player.CurrentClip;
                player.PreviousTime = player.CurrentTime;
                player.PreviousBlendFactor = player.BlendFactor;
                player.PreviousSpeedFactor = player.SpeedFactor;
                player.FadeDuration = control.TransitionSpeed;
                player.FadeElapsed = 0.0f;
            } else {
                EndFade(player);
            }
            const AnimationClip& clip = clips[control.AnimationId];
            startPoint = StartPoint(clip, control.StartNormalizedTime);
            player.CurrentClip = control.AnimationId;
            player.CurrentTime = clip.Length > 0.0f ? float(startPoint * double(clip.Length)) : 0.0f;
            started = true;
        }
        player.BlendFactor = control.BlendFactor;
        player.SpeedFactor = control.SpeedFactor;
        controlState.State = AnimationControlStateType::Playing;
    }

    if (player.PreviousClip != AnimationPlayerState::NoClip) {
        Play(clips[player.PreviousClip], player.PreviousTime, double(DeltaTime) * PlaybackRate(player.PreviousSpeedFactor),
             false, 0.0);
        player.FadeElapsed += DeltaTime;
        if (player.FadeElapsed >= player.FadeDuration) EndFade(player);
    }
    player.EventCount = 0;
    if (player.CurrentClip != AnimationPlayerState::NoClip)
        player.EventCount = Play(clips[player.CurrentClip], player.CurrentTime,
                                 double(DeltaTime) * PlaybackRate(player.SpeedFactor), started, startPoint);
}

void AnimationPlayerSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<AnimationControl, AnimationControlState, AnimationPlayerState>()
                                           .WithAll<AnimationClip>());
}

void AnimationPlayerSystem::OnUpdate(Ecs::SystemState& state) {
    state.Dependency = PlayerQuery.ScheduleParallel(AnimationPlayerJob{state.Time().DeltaTime});
    state.Dependency.Complete();
}

}  // namespace Velmora::Animation
