/*
 * Grants one shared flag in ticket order: a waiter queues its number when built, takes the flag
 * once it is at the front and the flag is free, then hands the duty of clearing it to a lease.
 * Both hold the state by shared pointer, so they may outlive the semaphore.
 */
#include "game/frontend/particles/AsyncSemaphore.h"

#include <algorithm>
#include <utility>

namespace Velmora::Particles {

AsyncSemaphore::Lease& AsyncSemaphore::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        Release();
        _state = std::move(other._state);
    }
    return *this;
}

void AsyncSemaphore::Lease::Release() {
    // The exchange empties the pointer, so releasing twice cannot clear the flag under a later
    // holder.
    if (_state) std::exchange(_state, nullptr)->Held = false;
}

AsyncSemaphore::Waiter::Waiter(std::shared_ptr<State> state, Scenes::CancellationToken token)
    : TaskWait(std::move(token)), _state(std::move(state)), _ticket(_state->NextTicket++) {
    _state->Queue.push_back(_ticket);
}

AsyncSemaphore::Waiter::~Waiter() {
    if (!_granted) {
        // A dead ticket left at the front would block every later one.
        std::erase(_state->Queue, _ticket);
        return;
    }
    // Taken but never handed on: the request went before it could use it.
    if (!_leased) _state->Held = false;
}

AsyncSemaphore::Lease AsyncSemaphore::Waiter::TakeLease() {
    if (!_granted || _leased) return Lease();
    _leased = true;
    return Lease(_state);
}

bool AsyncSemaphore::Waiter::TryTake() {
    if (_granted) return true;
    if (_state->Held || _state->Queue.empty() || _state->Queue.front() != _ticket) return false;
    _state->Queue.pop_front();
    _state->Held = true;
    _granted = true;
    return true;
}

}  // namespace Velmora::Particles
