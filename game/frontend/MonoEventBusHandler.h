// A scene component that hears the events of type T while it is enabled: each enabling makes a
// fresh subscription, each disabling ends it.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"

namespace Velmora::Handlers {

template <Abstracts::EventBuses::EventType T>
class MonoEventBusHandler : public Scenes::Component {
public:
    using Binding = EventBuses::EventBinding<T>;

    virtual void Handle(Abstracts::EventBuses::EventArg<T> event) = 0;

    void OnEnable() override {
        _eventBinding = std::make_unique<Binding>();
        _eventBinding->Add(Binding::WithArgsHandler::template From<&MonoEventBusHandler::Handle>(this));
        EventBuses::EventBus<T>::Register(*_eventBinding);
    }
    void OnDisable() override {
        if (!_eventBinding) return;
        _eventBinding->Remove(Binding::WithArgsHandler::template From<&MonoEventBusHandler::Handle>(this));
        EventBuses::EventBus<T>::Deregister(*_eventBinding);
    }
    ~MonoEventBusHandler() override {
        if (_eventBinding) EventBuses::EventBus<T>::Deregister(*_eventBinding);
    }

private:
    std::unique_ptr<Binding> _eventBinding;
};

}  // namespace Velmora::Handlers
