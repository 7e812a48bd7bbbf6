// A handle to a tween of a TweenRunner: the settings are chained on it after creation, in the
// frame the tween is made, and it reads inactive once the tween has completed or been killed (one
// placed in a sequence once its sequence has, since later cycles play it again).
//
//   Tween t = runner.To(get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
//   t.Kill();
//
// Settings are read when they matter: the delay, From and SetRelative when the tween starts (its
// start value is read then), the ease and loops at every update. Calls on an inactive handle do
// nothing, and so do Pause, Play, Complete and Kill on a tween placed in a sequence (the sequence
// drives it). A handle must not be used once its runner is gone; it then reads inactive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Velmora::Scenes {
class Object;
class Transform;
}  // namespace Velmora::Scenes

namespace Velmora::Tweening {

enum class Ease : int32_t;

enum class LoopType {
    Restart,      // every cycle starts again from the start value
    Yoyo,         // every second cycle plays backwards
    Incremental,  // every cycle continues from where the last ended (sequences restart instead)
};

// Which clock drives the tween: game time (held while the time scale is 0) or real time.
enum class TweenClock { Scaled, Real };

namespace Detail {
class TweenStore;
}

class Tween {
public:
    Tween() = default;

    // Neither completed nor killed (a tween waiting out its delay is active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // One cycle, in seconds, without the delay.
    float Duration() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `count` cycles in all (-1: forever; 0 counts as 1).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetUpdate(TweenClock clock);
    // The end value is an offset from the start value (for rotations: turned further by it).
    Tween& SetRelative(bool relative = true);
    // Plays the other way round: from the given value to the value the target has at the start.
    Tween& From(bool from = true);

    // Ties the tween to a scene object or component: Kill(target) finds it, and once the target is
    // destroyed the tween ends quietly (no callback, no setter) at the runner's next update.
    Tween& SetTarget(const Scenes::Object* target);
    // The transform's scene object.
    Tween& SetTarget(const Scenes::Transform* target);
    // Any other owner, known by address only; Kill(target) finds it.
    Tween& SetTarget(const void* target);

    // OnStart: once, when the delay is over and the start value has been read. OnUpdate: after
    // every update that applied a value. OnComplete: at the end of the last cycle (or Complete).
    // OnKill: when the tween goes away for any reason but its target's destruction; last of all.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    // Jumps to the end (of the current cycle when it loops forever), calls OnUpdate, OnComplete
    // and OnKill, and ends the tween.
    void Complete();
    // Ends the tween where it stands, calling OnKill; with `complete`, Complete instead.
    void Kill(bool complete = false);

protected:
    friend class Detail::TweenStore;
    Tween(std::weak_ptr<Detail::TweenStore> store, uint32_t index, uint32_t generation)
        : _store(std::move(store)), _index(index), _generation(generation) {}
    // The store while this handle's tween is alive, else null.
    std::shared_ptr<Detail::TweenStore> Live() const;

    std::weak_ptr<Detail::TweenStore> _store;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace Velmora::Tweening
