// A particle manager: while enabled it listens for its event on the bus and holds its factory's
// pools. Each event becomes a trigger task of the manager's; disabling the manager ends the
// triggers still waiting for an object before the pools go, so none plays into a dead pool.
#pragma once

#include <memory>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TaskScope.h"
#include "game/core/EventBinding.h"
#include "game/core/EventBus.h"
#include "game/core/pools/PoolManagerProvider.h"
#include "game/frontend/particles/IParticleSystemManager.h"
#include "game/frontend/particles/ParticleFactoryBase.h"

namespace Velmora::Particles {

template <Abstracts::EventBuses::EventType T>
class ParticleSystemBase : public Scenes::Component, public IParticleSystemManager<T> {
public:
    using Binding = EventBuses::EventBinding<T>;

    Scenes::AssetRef<ParticleFactoryBase> _particleFactory;

    IParticleFactory* ParticleFactory() const { return _factory; }

    // The world origin stands for "no effect": a point this close to it is dropped.
    static bool IsOrigin(const float3& point) { return glm::dot(point, point) < 9.99999944e-11f; }

    void OnEnable() override {
        _factory = _particleFactory.Get();
        _eventBinding = std::make_unique<Binding>();
        EventBuses::EventBus<T>::Register(*_eventBinding);
        _eventBinding->Add(Binding::WithArgsHandler::template From<&ParticleSystemBase::TriggerParticle>(this));
        _triggers = std::make_unique<Scenes::TaskScope>(Runtime().Tasks());
        // The copies belong with the scene side that shows them.
        Palvex::PoolManagerProvider::PoolObjectFactory().SetRuntime(&Runtime());
        if (_factory) _factory->Initialize();
    }

    void OnDisable() override {
        if (_eventBinding) {
            _eventBinding->Remove(Binding::WithArgsHandler::template From<&ParticleSystemBase::TriggerParticle>(this));
            EventBuses::EventBus<T>::Deregister(*_eventBinding);
        }
        _triggers.reset();
        if (_factory) _factory->Destructor();
        Tovu::PoolSystem::PoolObjectFactory& copies = Palvex::PoolManagerProvider::PoolObjectFactory();
        if (copies.Runtime() == &Runtime()) copies.SetRuntime(nullptr);
    }

    ~ParticleSystemBase() override {
        if (_eventBinding) EventBuses::EventBus<T>::Deregister(*_eventBinding);
    }

protected:
    // Runs a trigger as a task of this manager's current enabling.
    template <class Result>
    void StartTrigger(Scenes::Task<Result> trigger) {
        if (_triggers) _triggers->Start(std::move(trigger));
    }

private:
    IParticleFactory* _factory = nullptr;
    std::unique_ptr<Binding> _eventBinding;
    std::unique_ptr<Scenes::TaskScope> _triggers;
};

}  // namespace Velmora::Particles
