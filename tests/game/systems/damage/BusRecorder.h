// Keeps every event of type T raised on the bus while it lives (reference events as their shared
// objects), and can run an extra action inside each raise, as a front-end handler would.
#pragma once

#include <functional>
#include <vector>

#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"

namespace Velmora::Tests {

template <class T>
class BusRecorder {
public:
    using Arg = Abstracts::EventBuses::EventArg<T>;

    explicit BusRecorder(std::function<void(const Arg&)> alsoDo = {}) : _alsoDo(std::move(alsoDo)) {
        _binding.Add(EventBuses::EventBinding<T>::WithArgsHandler::FromCallable([this](Arg event) {
            Events.push_back(event);
            if (_alsoDo) _alsoDo(event);
        }));
        EventBuses::EventBus<T>::Register(_binding);
    }
    ~BusRecorder() { EventBuses::EventBus<T>::Deregister(_binding); }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    std::vector<Arg> Events;

private:
    std::function<void(const Arg&)> _alsoDo;
    EventBuses::EventBinding<T> _binding;
};

}  // namespace Velmora::Tests
