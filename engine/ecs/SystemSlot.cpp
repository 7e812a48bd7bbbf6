/*
 * Drives one system through its lifecycle callbacks, logging whatever they throw instead of
 * letting it reach the caller. Create has to come first, since it makes the state that Update and
 * Destroy use.
 */
#include "engine/ecs/SystemSlot.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"

namespace Velmora::Ecs {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failed call.
    std::free(demangled);
    return name;
}

SystemSlot::SystemSlot(std::type_index type, SystemOrder order)
    : _type(type), _name(TypeName(type)), _order(std::move(order)) {
    if (_order.OrderFirst && _order.OrderLast) throw EcsError("System " + _name + " is marked both OrderFirst and OrderLast");
}

void SystemSlot::Create(World& world) {
    _state = std::make_unique<SystemState>(world);
    Guarded(&SystemSlot::CallCreate);
}

void SystemSlot::Update() {
    if (_state->ShouldRun()) {
        // A system whose start failed is not running; its start is retried next frame.
        if (!_running) {
            if (!Guarded(&SystemSlot::CallStartRunning)) return;
            _running = true;
        }
        // A throw here leaves _running set, so the next update calls OnUpdate again without
        // another OnStartRunning.
        Guarded(&SystemSlot::CallUpdate);
    } else if (_running) {
        // Cleared before the callback, so a stop that throws is not repeated by a later Update or
        // by Destroy.
        _running = false;
        Guarded(&SystemSlot::CallStopRunning);
    }
}

void SystemSlot::Destroy() {
    if (_running) {
        _running = false;
        Guarded(&SystemSlot::CallStopRunning);
    }
    Guarded(&SystemSlot::CallDestroy);
}

bool SystemSlot::Guarded(void (SystemSlot::*callback)(SystemState&)) {
    try {
        (this->*callback)(*_state);
        return true;
    } catch (const std::exception& error) {
        Log::Error("System {} threw: {}", _name, error.what());
    } catch (...) {
        Log::Error("System {} threw an exception that is not a std::exception", _name);
    }
    return false;
}

}  // namespace Velmora::Ecs
