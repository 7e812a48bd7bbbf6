// EventBus<T>: the process-wide publish/subscribe channel for events of type T, and the only road
// between the scene-side front end and the entity world's systems. Raise calls every registered
// binding synchronously, on the caller's thread, before it returns; there is no queue and no
// delivery to bindings registered later. Each event type has its own set of bindings.
//
//   EventBus<LevelUpEvent>::Register(_levelUpBinding);
//   EventBus<LevelUpEvent>::Raise(LevelUpEvent{{}, level, GameStateType::Pause});
//   EventBus<UpdateCurrencyEvent>::Raise(std::make_shared<UpdateCurrencyEvent>(...));  // reference event
//
// Main thread only; nothing is locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/IEvent.h"
#include "game/core/IEventBinding.h"

namespace Velmora::EventBuses {

template <Abstracts::EventBuses::EventType T>
class EventBus final {
public:
    using Binding = Abstracts::EventBuses::IEventBinding<T>;

    EventBus() = delete;

    // Registering a binding that is already registered changes nothing.
    static void Register(Binding& binding) {
        Bindings& set = GetBindings();
        if (!set.indexOf.try_emplace(&binding, set.ordered.size()).second) return;
        set.ordered.push_back(&binding);
        ++set.version;
    }

    // Deregistering a binding that is not registered changes nothing.
    static void Deregister(Binding& binding) {
        Bindings& set = GetBindings();
        const auto found = set.indexOf.find(&binding);
        if (found == set.indexOf.end()) return;
        const std::size_t index = found->second;
        set.indexOf.erase(found);
        Binding* last = set.ordered.back();
        set.ordered.pop_back();
        if (last != &binding) {
            set.ordered[index] = last;
            set.indexOf[last] = index;
        }
        ++set.version;
    }

    // Calls, binding by binding, the handlers that take the event and then those that take nothing.
    // A handler's exception ends the raise and reaches the caller. A handler must not change the set
    // of this event type: if one does, the raise throws InvalidOperationException before it visits
    // another binding, and the change stays.
    static void Raise(Abstracts::EventBuses::EventArg<T> event) {
        const Bindings& set = GetBindings();
        const std::uint64_t version = set.version;
        for (std::size_t i = 0; i < set.ordered.size(); ++i) {
            const Binding& binding = *set.ordered[i];
            binding.OnEventWithArgs().Invoke(event);
            binding.OnEventWithoutArgs().Invoke();
            if (set.version != version) {
                throw Core::InvalidOperationException("Collection was modified during event raise");
            }
        }
    }

private:
    // Visit order is registration order, except that a deregistration moves the last binding into
    // the freed place.
    struct Bindings {
        std::vector<Binding*> ordered;
        std::unordered_map<Binding*, std::size_t> indexOf;
        std::uint64_t version = 0;  // bumped by every real change, so a raise can notice one
    };

    static Bindings& GetBindings() {
        // Never destroyed, so that owners destroyed during static destruction can still deregister.
        static Bindings& bindings = *new Bindings();
        return bindings;
    }
};

}  // namespace Velmora::EventBuses
