// Event<Args...>: an ordered list of delegates that are all called, in the order they were added,
// when the event is invoked: the engine's callback list, for notices an object gives to whoever
// subscribed.
//
// A handler may add or remove handlers of the same event while it is being invoked:
// - a handler added during an invoke is first called by the next invoke;
// - a handler removed during an invoke is not called any more, not even later in that invoke;
// - the other handlers are called exactly once, as if nothing had changed.
// Removal during an invoke only empties the entry, and the list is compacted by the next Add or
// Remove outside any invoke, so invoking never allocates and never skips a handler. Destroying the
// event from one of its own handlers is not supported.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace Velmora::Core {

template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    // Appends the handler; a handler added twice is called twice.
    void Add(Handler handler) {
        assert(handler && "adding an empty delegate");
        CompactIfIdle();
        _handlers.push_back(std::move(handler));
    }

    // Removes the last entry equal to the handler; does nothing when there is none.
    void Remove(const Handler& handler) {
        if (!handler) return;
        CompactIfIdle();
        for (std::size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i] != handler) continue;
            if (_invokeDepth > 0) {
                _handlers[i] = Handler();
                _hasEmptied = true;
            } else {
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    // Calls every handler with its own copy of the arguments. An exception from a handler ends the
    // invoke and reaches the caller.
    void Invoke(Args... args) const {
        const DepthGuard guard(_invokeDepth);
        // Entries are only emptied, never erased, while an invoke runs, so the indices stay valid;
        // entries appended meanwhile lie beyond `count`.
        const std::size_t count = _handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!_handlers[i]) continue;
            // A copy, because a handler that removes itself would otherwise destroy the delegate
            // it is running from.
            const Handler handler = _handlers[i];
            handler(args...);
        }
    }

    // The number of handlers in the list, duplicates included.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(_handlers.begin(), _handlers.end(),
                                                      [](const Handler& h) { return static_cast<bool>(h); }));
    }

private:
    struct DepthGuard {
        explicit DepthGuard(int& depth) : depth(depth) { ++depth; }
        ~DepthGuard() { --depth; }
        int& depth;
    };

    void CompactIfIdle() {
        if (_invokeDepth > 0 || !_hasEmptied) return;
        std::erase_if(_handlers, [](const Handler& h) { return !h; });
        _hasEmptied = false;
    }

    std::vector<Handler> _handlers;
    bool _hasEmptied = false;
    // Invoking does not change the list a caller sees; it only tells Remove to leave the slots alone.
    mutable int _invokeDepth = 0;
};

}  // namespace Velmora::Core
