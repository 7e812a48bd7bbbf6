/*
 * Turns requests to animate something into TweenValue objects and hands them to a shared
 * TweenStore, which does the timing, easing and ending. The value classes here read a start value
 * in Capture and write a blended one in Apply; the store calls Capture once, when a tween starts,
 * and Apply whenever it moves the tween. The factories refuse empty functions up front, and the
 * Kill overloads reduce their target to a test on slots. A file-wide pointer holds the installed
 * runner and must be set before Current is called.
 */
#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RichText.h"
#include "engine/tween/TweenStore.h"

namespace Velmora::Tweening {

namespace {

// Not owned. The installed runner's destructor resets it, so it does not dangle.
TweenRunner* current = nullptr;

// Plain arithmetic suits floats and vectors, part by part. Quaternions need the specialisation
// below, because adding them does not add rotations.
template <class T>
struct Blend {
    static T Lerp(const T& a, const T& b, float share) { return a + (b - a) * share; }
    // With start 2, end 5 and 2 whole cycles done, a value of 3.5 becomes 3.5 + 3 * 2 = 9.5.
    static T Offset(const T& start, const T& end, int64_t cycles, const T& value) {
        return value + (end - start) * float(cycles);
    }
    static T Relative(const T& current, const T& change) { return current + change; }
};

template <>
struct Blend<quaternion> {
    static quaternion Lerp(const quaternion& a, const quaternion& b, float share) { return glm::slerp(a, b, share); }
    // `turn` takes start to end, so its angle times the cycles goes on top of `value`: a 90 degree
    // turn after 3 cycles adds 270 degrees about the same axis.
    static quaternion Offset(const quaternion& start, const quaternion& end, int64_t cycles, const quaternion& value) {
        const quaternion turn = glm::normalize(end * glm::inverse(start));
        const float angle = glm::angle(turn);
        // Without a turn there is no meaningful axis to rotate about.
        if (angle == 0.0f) return value;
        return glm::angleAxis(angle * float(cycles), glm::axis(turn)) * value;
    }
    // Turned further by `change`, on top of the current rotation.
    static quaternion Relative(const quaternion& current, const quaternion& change) { return change * current; }
};

template <class T>
class ValueTween : public Detail::TweenValue {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    // For a current value of 2 and an `_end` of 5 the tween runs 2 to 5; with `from` 5 to 2; with
    // `relative` 2 to 7; with both 7 to 2.
    void Capture(bool from, bool relative) override {
        const T current = _getter();
        const T given = relative ? Blend<T>::Relative(current, _end) : _end;
        _start = from ? given : current;
        _finish = from ? current : given;
    }
    void Apply(float share, int64_t cycle) override { _setter(ValueAt(share, cycle)); }

protected:
    // Needs Capture to have filled `_start` and `_finish`. The share is not clamped, so an ease
    // that overshoots 1 carries the value past the finish.
    T ValueAt(float share, int64_t cycle) const {
        const T value = Blend<T>::Lerp(_start, _finish, share);
        return cycle == 0 ? value : Blend<T>::Offset(_start, _finish, cycle, value);
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _start{};
    T _finish{};
};

class JumpTween final : public ValueTween<float3> {
public:
    JumpTween(std::function<float3()> getter, std::function<void(float3)> setter, float3 end, float power, int jumps)
        : ValueTween(std::move(getter), std::move(setter), end), _power(power), _jumps(jumps) {}

    // With 2 jumps and a power of 3, share 0.25 gives phase 0.5 and a rise of 3 * 4 * 0.5 * 0.5 =
    // 3. At share 1 the phase is 2, the hop 0 and the rise nothing. With 0 jumps the path stays
    // straight.
    void Apply(float share, int64_t cycle) override {
        float3 value = ValueAt(share, cycle);
        const float phase = share * float(_jumps);
        const float hop = phase - std::floor(phase);
        // A parabola over each hop, peaking at its middle.
        value.y += _power * 4.0f * hop * (1.0f - hop);
        _setter(value);
    }

private:
    float _power;
    int _jumps;
};

class TypewriterTween final : public Detail::TweenValue {
public:
    // `_length` is measured on the member, as the parameter has been moved from by then. This
    // relies on `_text` being declared before `_length`.
    TypewriterTween(std::function<void(const std::string&)> setter, std::string text)
        : _setter(std::move(setter)), _text(std::move(text)), _length(VisibleLength(_text)) {}

    // There is no current value to read, so relative means nothing here, and From merely reverses
    // the share.
    void Capture(bool from, bool) override { _hiding = from; }
    void Apply(float share, int64_t) override {
        if (_hiding) share = 1.0f - share;
        // The small bias keeps 0.3 * 10 from showing 2 characters.
        const double wanted = std::floor(double(share) * double(_length) + 1e-4);
        // Clamps both ends, since an eased share can leave 0 to 1. With 20 characters, share 0.52
        // gives 10.4 and shows 10.
        const size_t shown = wanted <= 0.0 ? 0 : std::min(_length, size_t(wanted));
        if (shown == _shown) return;
        _shown = shown;
        _setter(VisiblePrefix(_text, shown));
    }

private:
    std::function<void(const std::string&)> _setter;
    std::string _text;
    size_t _length;
    // No real count equals this, so the first Apply calls the setter even when it shows 0
    // characters.
    size_t _shown = size_t(-1);
    bool _hiding = false;
};

template <class T>
Tween Make(Detail::TweenStore& store, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // Checked at creation, where the caller sees the exception; an empty function called during an
    // Update would just be logged and the tween dropped.
    if (!getter || !setter) throw std::invalid_argument("A tween needs both a getter and a setter");
    return store.Create(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
}

}  // namespace

// The store must be owned by a shared_ptr, because it makes its handles with weak_from_this.
TweenRunner::TweenRunner() : _store(std::make_shared<Detail::TweenStore>()) {}

// Uninstalls first, so that destructors of captured objects run by DropAll already find no current
// runner.
TweenRunner::~TweenRunner() {
    if (current == this) current = nullptr;
    _store->DropAll();
}

void TweenRunner::SetCurrent(TweenRunner* runner) { current = runner; }


TweenRunner& TweenRunner::Current() {
    if (!current) throw Core::InvalidOperationException("No tween runner is installed; call TweenRunner::SetCurrent first");
    return *current;
}

TweenRunner* TweenRunner::TryCurrent() { return current; }

void TweenRunner::Update(const Scenes::SceneTime& time) { _store->Update(time); }

Tween TweenRunner::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<float>(*_store, std::move(getter), std::move(setter), end, duration);
}
Tween TweenRunner::To(std::function<float2()> getter, std::function<void(float2)> setter, float2 end, float duration) {
    return Make<float2>(*_store, std::move(getter), std::move(setter), end, duration);
}
Tween TweenRunner::To(std::function<float3()> getter, std::function<void(float3)> setter, float3 end, float duration) {
    return Make<float3>(*_store, std::move(getter), std::move(setter), end, duration);
}
Tween TweenRunner::To(std::function<float4()> getter, std::function<void(float4)> setter, float4 end, float duration) {
    return Make<float4>(*_store, std::move(getter), std::move(setter), end, duration);
}
Tween TweenRunner::To(std::function<quaternion()> getter, std::function<void(quaternion)> setter, quaternion end,
                      float duration) {
    return Make<quaternion>(*_store, std::move(getter), std::move(setter), end, duration);
}

Tween TweenRunner::Jump(std::function<float3()> getter, std::function<void(float3)> setter, float3 end, float jumpPower,
                        int numJumps, float duration) {
    if (!getter || !setter) throw std::invalid_argument("A tween needs both a getter and a setter");
    // Jump checks its own arguments because it does not go through Make; the duration is checked
    // in Create.
    if (numJumps < 0) throw std::invalid_argument("A jump tween needs 0 or more jumps, got " + std::to_string(numJumps));
    return _store->Create(std::make_unique<JumpTween>(std::move(getter), std::move(setter), end, jumpPower, numJumps),
                          duration);
}

Tween TweenRunner::Typewrite(std::function<void(const std::string&)> setter, std::string text, float duration) {
    if (!setter) throw std::invalid_argument("A typewriter tween needs a setter");
    return _store->Create(std::make_unique<TypewriterTween>(std::move(setter), std::move(text)), duration);
}

Sequence TweenRunner::CreateSequence() { return _store->CreateSequence(); }

// Matches by id, copied before any callback runs, so the search does not touch `target` again even
// if a callback destroys it.
int TweenRunner::Kill(const Scenes::Object* target, bool complete) {
    if (!target) return 0;
    const Scenes::ObjectId id = target->Id();
    return _store->KillWhere(
        [id](const Detail::TweenSlot& slot) { return slot.Target == Detail::TargetKind::Object && slot.TargetId == id; },
        complete);
}

// The cast selects the Object overload, so this ends tweens tied to the transform's owner. A null
// transform ends nothing.
int TweenRunner::Kill(const Scenes::Transform* target, bool complete) {
    return Kill(target ? static_cast<const Scenes::Object*>(&target->Owner()) : nullptr, complete);
}

// Finds just the tweens tied to a plain pointer; one tied to an object by id does not match, even
// at the same address.
int TweenRunner::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return _store->KillWhere(
        [target](const Detail::TweenSlot& slot) {
            return slot.Target == Detail::TargetKind::Pointer && slot.TargetPointer == target;
        },
        complete);
}

int TweenRunner::KillAll(bool complete) {
    return _store->KillWhere([](const Detail::TweenSlot&) { return true; }, complete);
}

int TweenRunner::ActiveCount() const { return _store->ActiveCount(); }

}  // namespace Velmora::Tweening
