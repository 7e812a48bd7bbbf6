// Owns and plays the tweens of the app. The app keeps one, installs it with SetCurrent and calls
// Update once a frame after the scripts' updates; scripts and shortcuts reach it through Current().
//
//   Tween t = TweenRunner::Current().To([&] { return _alpha; }, [&](float a) { _alpha = a; }, 1.0f, 0.25f)
//                 .SetTarget(this);
//
// A tween is picked up by the first Update after its creation and advanced by that Update's delta
// (its clock's: DeltaTime, or UnscaledDeltaTime for TweenClock::Real); one made during an Update
// (in a callback) waits for the next. Tweens update in order of creation. A tween may kill or
// create any tween, itself included, from its callbacks. Nothing reads a wall clock.
//
// Getters and setters run on the main thread only, and never after the tween's target is gone.
// Unless set otherwise a tween eases with Ease::OutQuad, plays once and follows game time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneTime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Velmora::Tweening {

class TweenRunner {
public:
    TweenRunner();
    // Drops the remaining tweens without calling back; uninstalls itself when current.
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner scripts use. Passing null uninstalls it.
    static void SetCurrent(TweenRunner* runner);
    // Throws Core::InvalidOperationException when none is installed.
    static TweenRunner& Current();
    // The installed runner, or null: for clean-ups that have nothing to end without one.
    static TweenRunner* TryCurrent();

    // Throws Core::InvalidOperationException when called from inside a tween's callback.
    void Update(const Scenes::SceneTime& time);

    // From the getter's value at the start to `end` over `duration` seconds.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    Tween To(std::function<float2()> getter, std::function<void(float2)> setter, float2 end, float duration);
    Tween To(std::function<float3()> getter, std::function<void(float3)> setter, float3 end, float duration);
    // Colours and other four-part values, each part on its own.
    Tween To(std::function<float4()> getter, std::function<void(float4)> setter, float4 end, float duration);
    // Spherical interpolation along the shorter way round.
    Tween To(std::function<quaternion()> getter, std::function<void(quaternion)> setter, quaternion end,
             float duration);

    // Moves to `end` while hopping `numJumps` times, each hop rising `jumpPower` above the straight
    // path (along +Y) at its middle. Hops follow the eased progress, so the last lands on `end`.
    Tween Jump(std::function<float3()> getter, std::function<void(float3)> setter, float3 end, float jumpPower,
               int numJumps, float duration);

    // Reveals `text` character by character over `duration`, starting empty. Rich text tags count
    // for nothing and every partial text is well formed (see RichText.h). With From it takes the
    // text away instead, down to nothing.
    Tween Typewrite(std::function<void(const std::string&)> setter, std::string text, float duration);

    Sequence CreateSequence();

    // End the tweens tied to `target` (or all): with `complete` they jump to their ends first.
    // Tweens inside sequences go with their sequence only. Return how many were ended.
    int Kill(const Scenes::Object* target, bool complete = false);
    int Kill(const Scenes::Transform* target, bool complete = false);
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);

    // Active tweens, not counting those inside sequences.
    int ActiveCount() const;

private:
    std::shared_ptr<Detail::TweenStore> _store;
};

}  // namespace Velmora::Tweening
