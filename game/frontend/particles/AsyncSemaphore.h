// A semaphore of one for tasks: requests take it in the order they asked, the holder gives it
// back by dropping its lease (also when it fails or is cancelled), and a request destroyed while
// it waits leaves the queue. Main thread only.
//
//   AsyncSemaphore::Waiter turn = _semaphore.Take(token);
//   if (!co_await turn) co_return nullptr;  // token cancelled
//   AsyncSemaphore::Lease held = turn.TakeLease();
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/scene/TaskWait.h"

namespace Velmora::Particles {

class AsyncSemaphore {
    struct State {
        bool Held = false;
        std::deque<uint64_t> Queue;
        uint64_t NextTicket = 0;
    };

public:
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept : _state(std::move(other._state)) {}
        Lease& operator=(Lease&& other) noexcept;
        ~Lease() { Release(); }
        void Release();

    private:
        friend class AsyncSemaphore;
        explicit Lease(std::shared_ptr<State> state) : _state(std::move(state)) {}
        std::shared_ptr<State> _state;
    };

    class Waiter final : public Scenes::TaskWait {
    public:
        Waiter(std::shared_ptr<State> state, Scenes::CancellationToken token);
        ~Waiter() override;
        // The semaphore, once the co_await has yielded true.
        Lease TakeLease();

    private:
        bool IsSatisfiedAtOnce() override { return TryTake(); }
        bool IsSatisfied(const Scenes::TaskScheduler&) override { return TryTake(); }
        bool SettlesWithinStep() const override { return true; }
        bool TryTake();

        std::shared_ptr<State> _state;
        uint64_t _ticket;
        bool _granted = false;
        bool _leased = false;
    };

    Waiter Take(Scenes::CancellationToken token = {}) { return Waiter(_state, std::move(token)); }
    bool IsHeld() const { return _state->Held; }
    size_t WaitingCount() const { return _state->Queue.size(); }

private:
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Velmora::Particles
