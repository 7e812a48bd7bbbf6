// The tasks of one owner, typically a script: they are bound to the scope's cancellation, so
// cancelling or destroying the scope ends all of them together.
//
//   Task<> FireVolleys() { for (;;) { Fire(); co_await Delay(2.0f); } }
//
//   TaskScope tasks(scheduler);
//   tasks.Start(FireVolleys());  // fires now, then every 2 s of game time
//   tasks.Cancel();              // FireVolleys is destroyed here
//
// Cancel destroys the scope's tasks at once: they are never resumed again and their locals'
// destructors run before Cancel returns. A task that cancels its own scope runs on to its next
// wait and is destroyed at the next Step. A cancelled scope stays cancelled; a task started on it
// afterwards is destroyed at the next Step without being resumed. The scope must not outlive its
// scheduler.
#pragma once

#include "engine/scene/CancellationToken.h"
#include "engine/scene/Task.h"
#include "engine/scene/TaskScheduler.h"

namespace Velmora::Scenes {

class TaskScope {
public:
    explicit TaskScope(TaskScheduler& scheduler) : _scheduler(&scheduler) {}
    ~TaskScope() { Cancel(); }
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    template <class T>
    void Start(Task<T> task) {
        _scheduler->Start(std::move(task), _source.Token());
    }
    void Cancel() {
        _source.Cancel();
        _scheduler->DestroyTasks(_source.Token());
    }
    // For work done on the scope's behalf elsewhere, e.g. a pool request that should stop
    // waiting once the owner is gone.
    CancellationToken Token() const { return _source.Token(); }

private:
    TaskScheduler* _scheduler;
    CancellationSource _source;
};

}  // namespace Velmora::Scenes
