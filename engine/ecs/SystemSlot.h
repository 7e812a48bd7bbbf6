// How a world holds one system of either kind: its name, ordering, state and callbacks behind one
// interface, so that groups and the world step managed and unmanaged systems alike. A managed
// system lives in its own allocation; an unmanaged one is stored by value inside the slot.
//
// The slot owns the lifecycle: Update starts the system running when it should run and was not,
// updates it, and stops it when it should no longer run. An exception escaping any callback is
// logged with the system's name and does not reach the caller, so the frame goes on.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/ecs/ComponentSystemGroup.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemOrder.h"
#include "engine/ecs/SystemState.h"

namespace Velmora::Ecs {

// The readable name of a type, e.g. "Velmora::Ecs::SimulationSystemGroup".
std::string TypeName(std::type_index type);

template <class T>
concept SystemType = ManagedSystem<T> || UnmanagedSystem<T>;

class SystemSlot {
public:
    SystemSlot(std::type_index type, SystemOrder order);
    virtual ~SystemSlot() = default;
    SystemSlot(const SystemSlot&) = delete;
    SystemSlot& operator=(const SystemSlot&) = delete;

    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    const SystemOrder& Order() const { return _order; }
    // Valid once Create has run.
    SystemState& State() { return *_state; }
    bool IsRunning() const { return _running; }

    // The system itself: the managed object or the stored struct.
    virtual void* Object() = 0;
    virtual ComponentSystemGroup* AsGroup() { return nullptr; }

    // The group that updates this system; null for the root groups.
    SystemSlot* Group() const { return _group; }
    void SetGroup(SystemSlot* group) { _group = group; }

    void Create(World& world);
    void Update();
    void Destroy();

protected:
    virtual void CallCreate(SystemState& state) = 0;
    virtual void CallStartRunning(SystemState& state) = 0;
    virtual void CallUpdate(SystemState& state) = 0;
    virtual void CallStopRunning(SystemState& state) = 0;
    virtual void CallDestroy(SystemState& state) = 0;

private:
    // Runs one callback; false when it threw (the error is logged).
    bool Guarded(void (SystemSlot::*callback)(SystemState&));

    std::type_index _type;
    std::string _name;
    SystemOrder _order;
    std::unique_ptr<SystemState> _state;
    SystemSlot* _group = nullptr;
    bool _running = false;
};

template <ManagedSystem T>
class ManagedSystemSlot final : public SystemSlot {
public:
    ManagedSystemSlot() : SystemSlot(typeid(T), SystemOrder::Of<T>()), _system(std::make_unique<T>()) {}

    void* Object() override { return _system.get(); }
    ComponentSystemGroup* AsGroup() override {
        if constexpr (std::is_base_of_v<ComponentSystemGroup, T>) return _system.get();
        else return nullptr;
    }

protected:
    void CallCreate(SystemState& state) override { _system->OnCreate(state); }
    void CallStartRunning(SystemState& state) override { _system->OnStartRunning(state); }
    void CallUpdate(SystemState& state) override { _system->OnUpdate(state); }
    void CallStopRunning(SystemState& state) override { _system->OnStopRunning(state); }
    void CallDestroy(SystemState& state) override { _system->OnDestroy(state); }

private:
    std::unique_ptr<T> _system;
};

template <UnmanagedSystem T>
class UnmanagedSystemSlot final : public SystemSlot {
    static_assert(std::is_trivially_copyable_v<T>, "an unmanaged system must be a plain value (trivially copyable)");
    static_assert(requires(T& system, SystemState& state) { system.OnUpdate(state); },
                  "an unmanaged system needs void OnUpdate(SystemState&)");

public:
    UnmanagedSystemSlot() : SystemSlot(typeid(T), SystemOrder::Of<T>()) {}

    void* Object() override { return &_system; }

protected:
    void CallCreate(SystemState& state) override {
        if constexpr (requires { _system.OnCreate(state); }) _system.OnCreate(state);
    }
    void CallStartRunning(SystemState& state) override {
        if constexpr (requires { _system.OnStartRunning(state); }) _system.OnStartRunning(state);
    }
    void CallUpdate(SystemState& state) override { _system.OnUpdate(state); }
    void CallStopRunning(SystemState& state) override {
        if constexpr (requires { _system.OnStopRunning(state); }) _system.OnStopRunning(state);
    }
    void CallDestroy(SystemState& state) override {
        if constexpr (requires { _system.OnDestroy(state); }) _system.OnDestroy(state);
    }

private:
    T _system{};
};

template <SystemType T>
std::unique_ptr<SystemSlot> MakeSystemSlot() {
    if constexpr (ManagedSystem<T>) return std::make_unique<ManagedSystemSlot<T>>();
    else return std::make_unique<UnmanagedSystemSlot<T>>();
}

}  // namespace Velmora::Ecs
