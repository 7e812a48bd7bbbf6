/*
 * Builds a sequence's timeline by turning each call into a start time and handing it to the tween
 * store, which does the placing. Every method does nothing when the sequence is no longer alive,
 * and returns the same handle for chaining.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenStore.h"

namespace Velmora::Tweening {

Sequence& Sequence::Append(Tween tween) {
    // CycleDuration is the timeline's current end. Find needs no null check, as Live has just
    // found the same slot.
    if (const auto store = Live()) store->Place(_index, store->Find(_index, _generation)->CycleDuration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (const auto store = Live()) store->Place(_index, store->Find(_index, _generation)->LastPlacedStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    if (const auto store = Live()) store->Place(_index, seconds, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto store = Live()) store->AppendInterval(_index, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (const auto store = Live()) store->PrependInterval(_index, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const auto store = Live()) store->PlaceCallback(_index, std::move(callback));
    return *this;
}

}  // namespace Velmora::Tweening
