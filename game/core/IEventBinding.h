// IEventBinding<T>: one subscription to the events of type T, holding the handlers that take the
// event and the handlers that take nothing. EventBus<T> calls the registered bindings.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "game/core/IEvent.h"

namespace Velmora::Abstracts::EventBuses {

template <EventType T>
class IEventBinding {
public:
    using WithArgsHandler = Core::Delegate<void(EventArg<T>)>;
    using WithoutArgsHandler = Core::Delegate<void()>;

    virtual ~IEventBinding() = default;

    virtual const Core::Event<EventArg<T>>& OnEventWithArgs() const = 0;
    virtual const Core::Event<>& OnEventWithoutArgs() const = 0;
    virtual void Add(WithArgsHandler onEventWithArgs) = 0;
    virtual void Add(WithoutArgsHandler onEventWithoutArgs) = 0;
    virtual void Remove(const WithArgsHandler& onEventWithArgs) = 0;
    virtual void Remove(const WithoutArgsHandler& onEventWithoutArgs) = 0;
};

}  // namespace Velmora::Abstracts::EventBuses
