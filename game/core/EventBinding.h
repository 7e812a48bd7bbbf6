// EventBinding<T>: the subscription object an owner keeps in a field for its whole life. The owner
// adds its handlers and registers the binding with EventBus<T> when it becomes active, and removes
// the same handlers and deregisters it when it becomes inactive.
//
//   _levelUpBinding.Add(EventBinding<LevelUpEvent>::WithArgsHandler::From<&SkillManager::OnLevelUp>(this));
//   EventBus<LevelUpEvent>::Register(_levelUpBinding);
//
// A binding is known to the bus by its address, so it can be neither copied nor moved, and it must
// be deregistered before it is destroyed.
#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "game/core/IEvent.h"
#include "game/core/IEventBinding.h"

namespace Velmora::EventBuses {

template <Abstracts::EventBuses::EventType T>
class EventBinding final : public Abstracts::EventBuses::IEventBinding<T> {
    using Base = Abstracts::EventBuses::IEventBinding<T>;

public:
    using typename Base::WithArgsHandler;
    using typename Base::WithoutArgsHandler;

    EventBinding() = default;
    EventBinding(const EventBinding&) = delete;
    EventBinding& operator=(const EventBinding&) = delete;

    const Core::Event<Abstracts::EventBuses::EventArg<T>>& OnEventWithArgs() const override { return _onEventWithArgs; }
    const Core::Event<>& OnEventWithoutArgs() const override { return _onEventWithoutArgs; }

    void Add(WithArgsHandler onEventWithArgs) override { _onEventWithArgs.Add(std::move(onEventWithArgs)); }
    void Add(WithoutArgsHandler onEventWithoutArgs) override { _onEventWithoutArgs.Add(std::move(onEventWithoutArgs)); }
    void Remove(const WithArgsHandler& onEventWithArgs) override { _onEventWithArgs.Remove(onEventWithArgs); }
    void Remove(const WithoutArgsHandler& onEventWithoutArgs) override { _onEventWithoutArgs.Remove(onEventWithoutArgs); }

private:
    Core::Event<Abstracts::EventBuses::EventArg<T>> _onEventWithArgs;
    Core::Event<> _onEventWithoutArgs;
};

}  // namespace Velmora::EventBuses
