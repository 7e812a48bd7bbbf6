/*
 * Implements the tween handle, which holds no tween data itself, just a weak reference to the
 * store, a slot index and a generation. Every call goes through Live, which yields the store while
 * that exact tween exists. Settings then change the slot through Edit, while Complete and Kill are
 * passed on to the store. On a dead handle, settings are dropped and queries return false or 0.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenStore.h"

namespace Velmora::Tweening {

namespace {

// Changes a live tween's slot; does nothing for an inactive handle.
template <class Change>
void Edit(const std::shared_ptr<Detail::TweenStore>& store, uint32_t index, uint32_t generation, Change change) {
    // Live returns null for a dead handle, so callers can pass its result straight in.
    if (!store) return;
    if (Detail::TweenSlot* slot = store->Find(index, generation)) change(*slot);
}

// An empty function becomes a null pointer, so setting one clears the callback. Sharing lets a
// holder of the pointer keep the function alive even if the slot's callback is replaced meanwhile.
std::shared_ptr<const std::function<void()>> Share(std::function<void()> callback) {
    return callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
}

}  // namespace

// The generation must match as well as the index, so an old handle does not act on another tween
// in the same slot. The returned pointer also keeps the store alive while the caller uses it.
std::shared_ptr<Detail::TweenStore> Tween::Live() const {
    std::shared_ptr<Detail::TweenStore> store = _store.lock();
    if (!store || !store->Find(_index, _generation)) return nullptr;
    return store;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    const auto store = Live();
    // Looks at the pause flag alone, so a tween still waiting out its delay counts as playing.
    return store && !store->Find(_index, _generation)->Paused;
}

float Tween::Duration() const {
    const auto store = Live();
    return store ? float(store->Find(_index, _generation)->CycleDuration) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.EaseKind = ease; });
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Checked before the handle, so a bad delay throws even on an inactive tween; NaN and infinity
    // fail isfinite.
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw std::invalid_argument("A tween's delay must be a finite number of seconds >= 0, got " + std::to_string(seconds));
    // The delay is over for a started tween; changing it then would move it along its cycle.
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) {
        if (!slot.Started) slot.Delay = seconds;
    });
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) {
        // Any negative count is stored as -1 and 0 becomes 1, so -5 gives -1 and 3 stays 3.
        slot.Loops = count < 0 ? -1 : std::max(count, 1);
        slot.Loop = type;
    });
    return *this;
}

Tween& Tween::SetUpdate(TweenClock clock) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.Clock = clock; });
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.Relative = relative; });
    return *this;
}

Tween& Tween::From(bool from) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.FromValue = from; });
    return *this;
}

// Keeps the object's id and not its address. All three target fields are written, here and in the
// pointer overload, so an earlier target of the other kind leaves nothing behind.
Tween& Tween::SetTarget(const Scenes::Object* target) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) {
        slot.Target = target ? Detail::TargetKind::Object : Detail::TargetKind::None;
        slot.TargetId = target ? target->Id() : Scenes::ObjectId{};
        slot.TargetPointer = nullptr;
    });
    return *this;
}

Tween& Tween::SetTarget(const Scenes::Transform* target) {
    // The cast selects the Object overload, so the id stored is the owner's. A null transform must
    // be caught before Owner is called; it clears the target.
    return SetTarget(target ? static_cast<const Scenes::Object*>(&target->Owner()) : nullptr);
}

Tween& Tween::SetTarget(const void* target) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) {
        slot.Target = target ? Detail::TargetKind::Pointer : Detail::TargetKind::None;
        slot.TargetId = {};
        slot.TargetPointer = target;
    });
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.OnStart = Share(std::move(callback)); });
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.OnUpdate = Share(std::move(callback)); });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.OnComplete = Share(std::move(callback)); });
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.OnKill = Share(std::move(callback)); });
    return *this;
}

void Tween::Pause() {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) {
        // A tween inside a sequence has a parent and is left alone, since the sequence drives it.
        if (slot.Parent == Detail::NoTween) slot.Paused = true;
    });
}

void Tween::Play() {
    Edit(Live(), _index, _generation, [&](Detail::TweenSlot& slot) { slot.Paused = false; });
}

void Tween::Complete() {
    // The index is enough, as Live has just checked the generation. The local pointer holds the
    // store until the call returns, even if a callback drops the runner.
    if (const auto store = Live()) store->Complete(_index);
}

void Tween::Kill(bool complete) {
    if (const auto store = Live()) store->Kill(_index, complete);
}

}  // namespace Velmora::Tweening
