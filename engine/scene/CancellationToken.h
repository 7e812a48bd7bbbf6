// Cooperative cancellation for tasks. The owner of a piece of work keeps a CancellationSource and
// hands out its tokens; tasks bound to a token, and waits given one, stop once it is cancelled.
// Cancelling is one-way: a cancelled source stays cancelled. Copies of a source share one
// cancellation. A default token is never cancelled. Main thread only.
//
//   CancellationSource source;
//   scheduler.Start(Patrol(), source.Token());
//   source.Cancel();  // Patrol is destroyed at the scheduler's next Step, never resumed again
#pragma once

#include <memory>

namespace Velmora::Scenes {

class TaskScheduler;

class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return _state && *_state; }

private:
    friend class CancellationSource;
    friend class TaskScheduler;
    explicit CancellationToken(std::shared_ptr<const bool> state) : _state(std::move(state)) {}

    // Shared with the source so a token stays valid after its source is gone.
    std::shared_ptr<const bool> _state;
};

class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<bool>(false)) {}

    void Cancel() { *_state = true; }
    bool IsCancellationRequested() const { return *_state; }
    CancellationToken Token() const { return CancellationToken(_state); }

private:
    std::shared_ptr<bool> _state;
};

}  // namespace Velmora::Scenes
