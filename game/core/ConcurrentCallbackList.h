// ConcurrentCallbackList<Args...>: the callbacks behind a system's public notice, which may be
// subscribed to and unsubscribed from on any thread while the main thread calls them. Every change
// publishes a new copy of the list by compare-and-swap, so a change racing another is retried on
// the newer list instead of losing either, and a call in progress keeps the list it started with.
//
//   system.OnDestroyCompleted.Add(Delegate<void(DirectProjectileAfterDyingModel)>::From<&Fx::Show>(this));
//   OnDestroyCompleted.Invoke(model);
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace Velmora::EventBuses {

template <class... Args>
class ConcurrentCallbackList {
public:
    using Callback = Core::Delegate<void(Args...)>;

    // Appends the callback; one added twice is called twice.
    void Add(Callback callback) {
        Change([&](std::vector<Callback>& callbacks) {
            callbacks.push_back(callback);
            return true;
        });
    }

    // Removes the last entry equal to the callback; does nothing when there is none.
    void Remove(const Callback& callback) {
        Change([&](std::vector<Callback>& callbacks) {
            const auto found = std::find(callbacks.rbegin(), callbacks.rend(), callback);
            if (found == callbacks.rend()) return false;
            callbacks.erase(std::next(found).base());
            return true;
        });
    }

    bool Empty() const {
        const std::shared_ptr<const std::vector<Callback>> callbacks = _callbacks.load();
        return !callbacks || callbacks->empty();
    }

    // Calls the callbacks subscribed when the call begins, in order of subscription. An exception
    // from a callback ends the call and reaches the caller.
    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Callback>> callbacks = _callbacks.load();
        if (!callbacks) return;
        for (const Callback& callback : *callbacks) callback(args...);
    }

private:
    template <class Edit>
    void Change(Edit&& edit) {
        std::shared_ptr<const std::vector<Callback>> current = _callbacks.load();
        for (;;) {
            auto next = current ? std::make_shared<std::vector<Callback>>(*current) : std::make_shared<std::vector<Callback>>();
            if (!edit(*next)) return;
            if (_callbacks.compare_exchange_weak(current, std::shared_ptr<const std::vector<Callback>>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const std::vector<Callback>>> _callbacks;
};

}  // namespace Velmora::EventBuses
