/*
 * Plays the tweens of one runner: slots hold their state, Update moves the top-level ones, and
 * Goto turns a position in seconds into a cycle, an eased share and then a value or a time on a
 * sequence's timeline. For a sequence, Sweep crosses whole cycles and MoveChildren calls Goto on
 * the children, so nesting recurses. Callbacks may kill or create tweens, so they run under a
 * raised depth, and liveness is checked again by index and generation. Destroy marks a slot dead;
 * ReleaseKilled clears it when the outermost scope closes.
 */
#include "engine/tween/TweenStore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Velmora::Tweening::Detail {

namespace {

// Frame deltas are floats summed in doubles; a tween whose steps add up to its length within this
// ends in that frame instead of one frame later.
constexpr double EndTolerance = 1e-6;

// Rejecting NaN and infinity matters beyond the message: a NaN start time would break the sorted
// order of a sequence's entries.
void CheckSeconds(double seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0)
        throw std::invalid_argument(std::string(what) + " must be a finite number of seconds >= 0, got " +
                                    std::to_string(seconds));
}

}  // namespace

// The slot is blank either way, since ReleaseKilled resets a slot before it gets onto `_free`. It
// waits in `_pending` until the next Update begins.
uint32_t TweenStore::NewSlot() {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = uint32_t(_slots.size());
        _slots.emplace_back();
    }
    _slots[index].Alive = true;
    _pending.push_back(index);
    return index;
}

Tween TweenStore::Create(std::unique_ptr<TweenValue> value, float duration) {
    // Comes before NewSlot, so a bad duration leaves no half-made tween behind. Zero is allowed
    // and ends the tween at its first move past the delay.
    CheckSeconds(duration, "A tween's duration");
    const uint32_t index = NewSlot();
    TweenSlot& slot = _slots[index];
    slot.Value = std::move(value);
    slot.CycleDuration = duration;
    return Tween(weak_from_this(), index, slot.Generation);
}

Sequence TweenStore::CreateSequence() {
    const uint32_t index = NewSlot();
    TweenSlot& slot = _slots[index];
    slot.IsSequence = true;
    // A linear timeline by default, unlike a plain tween's OutQuad, so children play at their own
    // pace.
    slot.EaseKind = Ease::Linear;
    return Sequence(Tween(weak_from_this(), index, slot.Generation));
}

// Destroy raises the generation, so a handle to an ended tween stays dead even after its slot is
// used again.
bool TweenStore::IsLive(uint32_t index, uint32_t generation) const {
    return index < _slots.size() && _slots[index].Alive && _slots[index].Generation == generation;
}

TweenSlot* TweenStore::Find(uint32_t index, uint32_t generation) {
    return IsLive(index, generation) ? &_slots[index] : nullptr;
}

// Only objects can be looked up by id. Tweens with no target or a plain pointer count as alive
// until they are ended.
bool TweenStore::TargetAlive(const TweenSlot& slot) const {
    return slot.Target != TargetKind::Object || Scenes::Object::Find(slot.TargetId) != nullptr;
}

// Full length with delay and loops: a delay of 0.5 and 3 loops of 2 s give 6.5. A loop count of 0
// plays once.
double TweenStore::Span(const TweenSlot& slot) const {
    if (slot.Loops < 0) return std::numeric_limits<double>::infinity();
    return slot.Delay + slot.CycleDuration * std::max(slot.Loops, 1);
}

// A throwing callback is logged and the tween plays on, unlike a throwing getter or setter, which
// makes Advance drop it.
void TweenStore::Call(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error("A tween's {} callback threw: {}", what, e.what());
    } catch (...) {
        Log::Error("A tween's {} callback threw an exception that is not a std::exception", what);
    }
}

void TweenStore::Call(const std::shared_ptr<const std::function<void()>>& callback, const char* what) {
    if (!callback) return;
    const std::shared_ptr<const std::function<void()>> running = callback;
    Call(*running, what);
}

void TweenStore::Update(const Scenes::SceneTime& time) {
    // The depth test also catches callbacks run by Kill or Complete outside an Update.
    if (_updating || _depth > 0)
        throw Core::InvalidOperationException("TweenRunner::Update was called from inside a tween callback");
    struct Updating {
        explicit Updating(bool& flag) : Flag(flag) { Flag = true; }
        ~Updating() { Flag = false; }
        bool& Flag;
    } updating(_updating);
    {
        CallbackScope scope(*this);
        // From here `_active` names these slots, so one killed between Updates must go through
        // `_retired` before reuse.
        for (uint32_t index : _pending) _slots[index].Listed = true;
        _active.insert(_active.end(), _pending.begin(), _pending.end());
        _pending.clear();
        // Tweens made from here on land in _pending, so this loop sees exactly the ones that existed.
        const size_t count = _active.size();
        for (size_t i = 0; i < count; ++i) {
            const uint32_t index = _active[i];
            TweenSlot& slot = _slots[index];
            // Dead tweens and those placed in a sequence stay listed until the compaction below; a
            // placed one is moved by its sequence alone.
            if (!slot.Alive || slot.Parent != NoTween) continue;
            if (slot.Paused) {
                // Nobody can reach a dead target's tween to play or kill it, so it must not linger.
                if (!TargetAlive(slot)) Destroy(index, false);
                continue;
            }
            const float delta = slot.Clock == TweenClock::Real ? time.UnscaledDeltaTime : time.DeltaTime;
            // A negative delta counts as 0, so time does not run backwards.
            Advance(index, slot.Position + std::max(0.0, double(delta)), false);
        }
        std::erase_if(_active, [&](uint32_t index) {
            if (_slots[index].Alive && _slots[index].Parent == NoTween) return false;
            _slots[index].Listed = false;
            return true;
        });
        // Slots of tweens placed in sequences stay in use; only cleared ones are free again.
        for (uint32_t index : _retired) _slots[index].Listed = false;
        _free.insert(_free.end(), _retired.begin(), _retired.end());
        _retired.clear();
    }
}

// Callers hold a CallbackScope, which keeps `slot` from being cleared or reused while user code
// runs.
void TweenStore::Advance(uint32_t index, double position, bool finish) {
    TweenSlot& slot = _slots[index];
    const uint32_t generation = slot.Generation;
    if (!TargetAlive(slot)) {
        Destroy(index, false);
        return;
    }
    slot.Busy = true;
    // Failures inside placed tweens also arrive here, because Goto and its helpers do not catch
    // them. One bad child therefore drops its whole top-level sequence.
    try {
        Goto(index, position, false, finish);
    } catch (const std::exception& e) {
        Log::Error("A tween's getter or setter threw: {}; the tween is dropped", e.what());
        if (IsLive(index, generation)) Destroy(index, false);
    } catch (...) {
        Log::Error("A tween's getter or setter threw an exception that is not a std::exception; the tween is dropped");
        if (IsLive(index, generation)) Destroy(index, false);
    }
    if (!IsLive(index, generation)) return;
    slot.Busy = false;
    // A callback asked for completion while Goto was still running. It is done now from the
    // position reached, so Goto is not entered twice for one tween.
    if (slot.FinishRequested) {
        slot.FinishRequested = false;
        Advance(index, slot.Position, true);
    }
}

// Moves a tween to an absolute position, delay included. `silent` leaves out all callbacks;
// `finish` skips a remaining delay and jumps to the end. A placed tween may also be moved
// backwards.
void TweenStore::Goto(uint32_t index, double position, bool silent, bool finish) {
    TweenSlot& slot = _slots[index];
    const uint32_t generation = slot.Generation;
    const auto alive = [&] { return IsLive(index, generation); };
    const bool nested = slot.Parent != NoTween;
    // A placed tween whose target is gone keeps its place on the timeline but touches nothing.
    if (nested && !TargetAlive(slot)) {
        slot.Position = position;
        return;
    }
    if (!slot.Started) {
        if (position < slot.Delay && !finish) {
            slot.Position = std::max(0.0, position);
            return;
        }
        slot.Started = true;
        // Read after the delay is over and before OnStart, so changes made during the delay count
        // and those made by OnStart do not. `Started` stays set through rewinds, so this happens
        // once per tween.
        if (slot.Value) slot.Value->Capture(slot.FromValue, slot.Relative);
        if (!silent) {
            Call(slot.OnStart, "OnStart");
            if (!alive()) return;
        }
    }

    const double cycle = slot.CycleDuration;
    const bool forever = slot.Loops < 0;
    const int64_t loops = std::max(slot.Loops, 1);
    double elapsed = std::max(0.0, position - slot.Delay);
    // A hundred steps of 0.01f sum to about 0.99999998, which falls short of 1 s but lies within
    // the tolerance. A cycle of 0 completes at once and so never reaches the divisions by `cycle`
    // below.
    bool complete = finish || cycle <= 0.0 || (!forever && elapsed >= cycle * double(loops) - EndTolerance);
    int64_t cycleIndex;
    double local;
    if (complete) {
        // An endless tween finishes at the end of its current cycle: with 2 s cycles and 5 s
        // elapsed, the index is 2 and it ends at 6 s.
        if (forever) {
            cycleIndex = cycle > 0.0 ? int64_t(std::floor(elapsed / cycle)) : 0;
            elapsed = cycle * double(cycleIndex + 1);
        } else {
            cycleIndex = loops - 1;
            elapsed = cycle * double(loops);
        }
        local = cycle;
        // Snaps to the exact end, the same sum as Span gives, so MoveChildren sees a finished
        // child as already in place.
        slot.Position = slot.Delay + elapsed;
    } else {
        cycleIndex = int64_t(std::floor(elapsed / cycle));
        local = elapsed - cycle * double(cycleIndex);
        slot.Position = std::max(0.0, position);
    }

    // Odd yoyo cycles run the same curve in reverse: 1.25 s into 1 s cycles is cycle 1 with local
    // 0.25, so progress is 0.75. Two yoyo loops thus end on the start value.
    const bool backwards = slot.Loop == LoopType::Yoyo && cycleIndex % 2 == 1;
    double progress = cycle > 0.0 ? local / cycle : 1.0;
    if (backwards) progress = 1.0 - progress;
    const float share = Evaluate(slot.EaseKind, float(progress));
    if (slot.IsSequence) {
        // Unbent timelines stay in doubles, so that a child or callback placed at 1.5 s is reached
        // by frames summing to 1.5 s and not a frame later.
        const double time = slot.EaseKind == Ease::Linear ? (backwards ? cycle - local : local) : double(share) * cycle;
        Sweep(index, cycleIndex, time, silent);
        if (!alive()) return;
    } else {
        slot.Value->Apply(share, slot.Loop == LoopType::Incremental ? cycleIndex : 0);
    }
    if (!silent) {
        Call(slot.OnUpdate, "OnUpdate");
        if (!alive()) return;
    }
    if (!complete) {
        // Moving back off the end lets OnComplete be called again on the next arrival.
        slot.Completed = false;
        return;
    }
    if (slot.Completed) return;
    slot.Completed = true;
    if (!silent) {
        Call(slot.OnComplete, "OnComplete");
        if (!alive()) return;
    }
    // Placed tweens stay alive after completing, because their sequence may loop or run backwards
    // over them.
    if (!nested) Destroy(index, true);
}

// Plays each cycle between the last one and `cycle` to its end, so a long frame skips no
// callbacks. From 0.2 s to 2.5 s in a restarting 1 s sequence, it finishes cycle 0, rewinds, plays
// cycle 1 whole, rewinds, then moves to 0.5 in cycle 2.
void TweenStore::Sweep(uint32_t sequence, int64_t cycle, double time, bool silent) {
    TweenSlot& slot = _slots[sequence];
    const uint32_t generation = slot.Generation;
    if (slot.SequenceCycle < 0) {
        slot.SequenceCycle = 0;
        // Before 0, so that a callback placed at time 0 counts as passed on the first move.
        slot.SequenceTime = -1;
    }
    if (cycle < slot.SequenceCycle) {
        // Played backwards by an enclosing sequence: start over and catch up without callbacks.
        RewindChildren(sequence);
        slot.SequenceCycle = 0;
        slot.SequenceTime = -1;
        silent = true;
    }
    while (slot.SequenceCycle < cycle) {
        const bool backwards = slot.Loop == LoopType::Yoyo && slot.SequenceCycle % 2 == 1;
        MoveChildren(sequence, backwards ? 0.0 : slot.CycleDuration, silent);
        if (!IsLive(sequence, generation)) return;
        ++slot.SequenceCycle;
        // Anything but yoyo returns the children to their starts, so incremental loops of a
        // sequence play like restarting ones.
        if (slot.Loop != LoopType::Yoyo) {
            RewindChildren(sequence);
            slot.SequenceTime = -1;
        } else if (slot.SequenceCycle % 2 == 0) {
            // A way out again: callbacks at the very start are passed going forwards too.
            slot.SequenceTime = -1;
        }
    }
    MoveChildren(sequence, time, silent);
}

// Moves the children within one cycle. Going forwards they are visited in order of start, going
// backwards in reverse, so where several drive one value the right one writes last.
void TweenStore::MoveChildren(uint32_t sequence, double to, bool silent) {
    TweenSlot& slot = _slots[sequence];
    const uint32_t generation = slot.Generation;
    const double from = slot.SequenceTime;
    if (to == from) return;
    // `Entries` cannot grow during the loops below, as a started sequence refuses new ones; that
    // keeps `count` and the entry references valid.
    slot.SequenceTime = to;
    const size_t count = slot.Entries.size();
    if (to > from) {
        for (size_t i = 0; i < count; ++i) {
            const SequenceEntry& entry = slot.Entries[i];
            if (entry.Child == NoTween) {
                // The start is excluded and the end included: moving from 1.4 to 1.5 calls an
                // entry at 1.5, and moving on from 1.5 to 1.6 does not repeat it.
                if (!silent && from < entry.Start && entry.Start <= to) Call(entry.Callback, "sequence");
            } else if (to >= entry.Start) {
                TweenSlot& child = _slots[entry.Child];
                const double position = std::min(to - entry.Start, Span(child));
                // An unstarted child must be visited even at position 0, which equals its initial
                // `Position`; otherwise it would not start until a later frame.
                if (!child.Started || child.Position != position) Goto(entry.Child, position, silent, false);
            }
            if (!IsLive(sequence, generation)) return;
        }
    } else {
        for (size_t i = count; i-- > 0;) {
            const SequenceEntry& entry = slot.Entries[i];
            // Callbacks are passed over on the way back.
            if (entry.Child == NoTween) continue;
            TweenSlot& child = _slots[entry.Child];
            if (!child.Started) continue;
            // A child that begins after `to` is clamped to 0, which puts its start value back.
            const double position = std::clamp(to - entry.Start, 0.0, Span(child));
            if (child.Position != position) Goto(entry.Child, position, silent, false);
            if (!IsLive(sequence, generation)) return;
        }
    }
}

void TweenStore::RewindChildren(uint32_t sequence) {
    TweenSlot& slot = _slots[sequence];
    // Last placed first, so that where two children drive one value the earlier one's start wins.
    for (size_t i = slot.Entries.size(); i-- > 0;) {
        const uint32_t childIndex = slot.Entries[i].Child;
        if (childIndex == NoTween) continue;
        TweenSlot& child = _slots[childIndex];
        if (!child.Started) continue;
        if (child.IsSequence) {
            // Inner children go back first; then the markers are reset so the next Sweep treats
            // this sequence as fresh. Its `Started` flag stays, so OnStart is not repeated.
            RewindChildren(childIndex);
            child.SequenceCycle = -1;
            child.SequenceTime = -1;
            child.Position = 0;
        } else if (TargetAlive(child)) {
            Goto(childIndex, 0.0, true, false);
        }
        child.Completed = false;
    }
}

// Does nothing for a placed tween. A paused or still delayed one is carried to its end as well.
void TweenStore::Complete(uint32_t index) {
    TweenSlot& slot = _slots[index];
    if (slot.Parent != NoTween) return;
    if (slot.Busy) {
        slot.FinishRequested = true;
        return;
    }
    CallbackScope scope(*this);
    Advance(index, slot.Position, true);
}

void TweenStore::Kill(uint32_t index, bool complete) {
    if (_slots[index].Parent != NoTween) return;
    if (complete) {
        Complete(index);
        return;
    }
    CallbackScope scope(*this);
    // OnKill is left out when the target is gone, since the callback may rely on it.
    Destroy(index, TargetAlive(_slots[index]));
}

// Picks first and ends afterwards, because callbacks may add to `_pending` while it is being
// walked. Tweens they create are not among the chosen.
int TweenStore::KillWhere(const std::function<bool(const TweenSlot&)>& match, bool complete) {
    CallbackScope scope(*this);
    std::vector<std::pair<uint32_t, uint32_t>> chosen;
    for (const auto* list : {&_active, &_pending}) {
        for (uint32_t index : *list) {
            const TweenSlot& slot = _slots[index];
            if (slot.Alive && slot.Parent == NoTween && match(slot)) chosen.emplace_back(index, slot.Generation);
        }
    }
    int ended = 0;
    for (const auto& [index, generation] : chosen) {
        // An earlier one's callbacks may have ended it already.
        if (!IsLive(index, generation)) continue;
        // A tween busy with its own callback merely notes the request to complete, yet is counted
        // here already.
        Kill(index, complete);
        ++ended;
    }
    return ended;
}

// Marks the slot dead before any callback, so an OnKill that kills the same tween again finds
// nothing to do. Children go before their sequence's own OnKill.
void TweenStore::Destroy(uint32_t index, bool callbacks) {
    TweenSlot& slot = _slots[index];
    if (!slot.Alive) return;
    slot.Alive = false;
    ++slot.Generation;
    _killed.push_back(index);
    for (const SequenceEntry& entry : slot.Entries)
        if (entry.Child != NoTween) Destroy(entry.Child, callbacks && TargetAlive(_slots[entry.Child]));
    if (callbacks) Call(slot.OnKill, "OnKill");
}

void TweenStore::ReleaseKilled() {
    // These reach `_free` after `_pending` has been pruned. Freed sooner, a slot could be taken by
    // a tween created in a destructor and then stand in `_pending` twice.
    std::vector<uint32_t> unlisted;
    // Clearing a slot runs its callbacks' destructors, which must not release slots themselves.
    ++_depth;
    // Destructors may kill further tweens; those join `_killed` and are cleared by the same loop.
    while (!_killed.empty()) {
        const uint32_t index = _killed.back();
        _killed.pop_back();
        const uint32_t generation = _slots[index].Generation;
        const bool listed = _slots[index].Listed;
        _slots[index] = TweenSlot{};
        _slots[index].Generation = generation;
        // A slot still named in _active is reused only after the next Update has compacted it away,
        // or it would be played twice a frame.
        (listed ? _retired : unlisted).push_back(index);
    }
    --_depth;
    std::erase_if(_pending, [&](uint32_t index) { return !_slots[index].Alive; });
    _free.insert(_free.end(), unlisted.begin(), unlisted.end());
}

// Children no longer listed are reached through their sequence's entries; one that is still listed
// is destroyed once, as Destroy skips dead slots.
void TweenStore::DropAll() {
    ++_depth;
    for (const auto* list : {&_active, &_pending})
        for (uint32_t index : *list) Destroy(index, false);
    --_depth;
    ReleaseKilled();
    _active.clear();
    _pending.clear();
    _retired.clear();
}

// Both lists may name dead or placed tweens until the next compaction, hence the test. Paused
// tweens are counted.
int TweenStore::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&_active, &_pending})
        for (uint32_t index : *list)
            if (_slots[index].Alive && _slots[index].Parent == NoTween) ++count;
    return count;
}

TweenSlot& TweenStore::SequenceForPlacing(uint32_t sequence) {
    TweenSlot& slot = _slots[sequence];
    if (slot.Started) throw Core::InvalidOperationException("A sequence that has started takes nothing more");
    // The outer sequence took this one's length when it was placed, so later growth would not be
    // counted. Refusing also rules out rings of sequences holding each other.
    if (slot.Parent != NoTween)
        throw Core::InvalidOperationException("A sequence placed in another sequence takes nothing more");
    return slot;
}

void TweenStore::Place(uint32_t sequence, double at, const Tween& child) {
    CheckSeconds(at, "A sequence's insertion time");
    TweenSlot& slot = SequenceForPlacing(sequence);
    // The store is compared first, so an index from another runner, or from an empty handle, is
    // not looked up here.
    if (StoreOf(child).lock().get() != this || !IsLive(IndexOf(child), GenerationOf(child)))
        throw Core::InvalidOperationException("Only an active tween of the same runner can be placed in a sequence");
    const uint32_t childIndex = IndexOf(child);
    TweenSlot& placed = _slots[childIndex];
    if (childIndex == sequence) throw Core::InvalidOperationException("A sequence cannot be placed in itself");
    if (placed.Parent != NoTween) throw Core::InvalidOperationException("The tween is in a sequence already");
    if (placed.Started) throw Core::InvalidOperationException("A tween that has started cannot be placed in a sequence");
    // Its endless span would make the sequence's own cycle infinite.
    if (placed.Loops < 0) throw Core::InvalidOperationException("A tween that loops forever cannot be placed in a sequence");
    placed.Parent = sequence;
    SequenceEntry entry;
    entry.Start = at;
    entry.Child = childIndex;
    // The upper bound puts equal starts in order of placing: with entries at 0, 1 and 1, a new one
    // at 1 goes last.
    const auto after = std::upper_bound(slot.Entries.begin(), slot.Entries.end(), at,
                                        [](double start, const SequenceEntry& e) { return start < e.Start; });
    slot.Entries.insert(after, std::move(entry));
    slot.LastPlacedStart = at;
    // Grows the timeline if the child reaches past its end: at 1.5 with a span of 2.5, a 2 s cycle
    // becomes 4 s.
    slot.CycleDuration = std::max(slot.CycleDuration, at + Span(placed));
}

void TweenStore::PlaceCallback(uint32_t sequence, std::function<void()> callback) {
    TweenSlot& slot = SequenceForPlacing(sequence);
    SequenceEntry entry;
    // The callback goes to the present end of the timeline and stays there if more is appended.
    // Pushing it back keeps the order as long as no entry starts later than that end.
    entry.Start = slot.CycleDuration;
    entry.Callback = std::move(callback);
    slot.LastPlacedStart = entry.Start;
    slot.Entries.push_back(std::move(entry));
}

void TweenStore::AppendInterval(uint32_t sequence, double seconds) {
    CheckSeconds(seconds, "A sequence's interval");
    SequenceForPlacing(sequence).CycleDuration += seconds;
}

void TweenStore::PrependInterval(uint32_t sequence, double seconds) {
    CheckSeconds(seconds, "A sequence's interval");
    TweenSlot& slot = SequenceForPlacing(sequence);
    // Shifting all starts by the same amount keeps the entries sorted.
    for (SequenceEntry& entry : slot.Entries) entry.Start += seconds;
    slot.CycleDuration += seconds;
    // With nothing placed a join still goes to 0.
    if (!slot.Entries.empty()) slot.LastPlacedStart += seconds;
}

}  // namespace Velmora::Tweening::Detail
