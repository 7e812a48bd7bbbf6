// The runner's storage and playing rules, shared by TweenRunner and the handles. Not for scripts.
//
// Slots live in a deque so that references stay valid while callbacks create tweens. A killed
// tween's slot gets a new generation at once (handles read it inactive) but is only cleared and
// reused once no callback of the store is running, so a callback never outlives its own storage.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneTime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Velmora::Tweening::Detail {

// What a tween changes: reads its start value once, then applies eased shares of the change.
class TweenValue {
public:
    virtual ~TweenValue() = default;
    virtual void Capture(bool from, bool relative) = 0;
    // `share` 0 is the start value and 1 the end; `cycle` whole changes are added on top
    // (incremental loops).
    virtual void Apply(float share, int64_t cycle) = 0;
};

enum class TargetKind : uint8_t { None, Object, Pointer };

inline constexpr uint32_t NoTween = UINT32_MAX;

struct SequenceEntry {
    double Start = 0;
    uint32_t Child = NoTween;  // NoTween: a callback
    std::function<void()> Callback;
};

struct TweenSlot {
    uint32_t Generation = 1;
    bool Alive = false;
    bool IsSequence = false;
    bool Started = false;
    bool Completed = false;
    bool Paused = false;
    bool FromValue = false;
    bool Relative = false;
    bool Busy = false;            // being advanced: Complete is put off until that is over
    bool FinishRequested = false;
    bool Listed = false;          // named in the store's list of top-level tweens
    Ease EaseKind = Ease::OutQuad;
    LoopType Loop = LoopType::Restart;
    TweenClock Clock = TweenClock::Scaled;
    int Loops = 1;  // -1: forever
    float Delay = 0;
    double CycleDuration = 0;  // a sequence's: the end of its timeline
    double Position = 0;       // seconds since the tween was first updated, delay included
    uint32_t Parent = NoTween;

    TargetKind Target = TargetKind::None;
    Scenes::ObjectId TargetId;
    const void* TargetPointer = nullptr;

    std::unique_ptr<TweenValue> Value;

    std::vector<SequenceEntry> Entries;  // by start time, then order of placing
    double LastPlacedStart = 0;
    int64_t SequenceCycle = -1;  // the cycle the children were last moved in; -1 before the start
    double SequenceTime = -1;    // where on the timeline they were left; -1 before the first entry

    // Shared, so that a callback replacing itself through its handle lives on until it returns.
    std::shared_ptr<const std::function<void()>> OnStart, OnUpdate, OnComplete, OnKill;
};

class TweenStore : public std::enable_shared_from_this<TweenStore> {
public:
    TweenStore() = default;
    TweenStore(const TweenStore&) = delete;
    TweenStore& operator=(const TweenStore&) = delete;

    Tween Create(std::unique_ptr<TweenValue> value, float duration);
    Sequence CreateSequence();

    // The live slot a handle names, or null.
    TweenSlot* Find(uint32_t index, uint32_t generation);

    void Update(const Scenes::SceneTime& time);
    void Complete(uint32_t index);
    void Kill(uint32_t index, bool complete);
    int KillWhere(const std::function<bool(const TweenSlot&)>& match, bool complete);
    // Without callbacks: the runner is going away.
    void DropAll();
    int ActiveCount() const;

    void Place(uint32_t sequence, double at, const Tween& child);
    void PlaceCallback(uint32_t sequence, std::function<void()> callback);
    void AppendInterval(uint32_t sequence, double seconds);
    void PrependInterval(uint32_t sequence, double seconds);

    static uint32_t IndexOf(const Tween& tween) { return tween._index; }
    static uint32_t GenerationOf(const Tween& tween) { return tween._generation; }
    static const std::weak_ptr<TweenStore>& StoreOf(const Tween& tween) { return tween._store; }

private:
    // Holds back slot reuse while callbacks may run.
    struct CallbackScope {
        explicit CallbackScope(TweenStore& store) : Store(store) { ++Store._depth; }
        ~CallbackScope() {
            if (--Store._depth == 0) Store.ReleaseKilled();
        }
        TweenStore& Store;
    };

    uint32_t NewSlot();
    bool IsLive(uint32_t index, uint32_t generation) const;
    bool TargetAlive(const TweenSlot& slot) const;
    double Span(const TweenSlot& slot) const;
    TweenSlot& SequenceForPlacing(uint32_t sequence);

    // A top-level tween to `position` (or to its end), with failures of getters and setters
    // logged and the tween dropped.
    void Advance(uint32_t index, double position, bool finish);
    void Goto(uint32_t index, double position, bool silent, bool finish);
    void Sweep(uint32_t sequence, int64_t cycle, double time, bool silent);
    void MoveChildren(uint32_t sequence, double to, bool silent);
    void RewindChildren(uint32_t sequence);
    void Destroy(uint32_t index, bool callbacks);
    void ReleaseKilled();
    void Call(const std::function<void()>& callback, const char* what);
    void Call(const std::shared_ptr<const std::function<void()>>& callback, const char* what);

    std::deque<TweenSlot> _slots;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _active;   // top-level tweens in order of creation
    std::vector<uint32_t> _pending;  // made since the last Update began
    std::vector<uint32_t> _killed;   // waiting for the callbacks to end
    std::vector<uint32_t> _retired;  // cleared, free once _active no longer names them
    int _depth = 0;
    bool _updating = false;
};

}  // namespace Velmora::Tweening::Detail
