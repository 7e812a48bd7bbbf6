// Owns the started tasks and resumes them on the main thread. The app keeps one and calls Step
// once a frame; scripts start their tasks through a TaskScope rather than here.
//
// A Step first adds the frame's deltas to its two clocks (scaled: SceneTime::DeltaTime, which is 0
// while the time scale is 0; real: UnscaledDeltaTime), then goes through the tasks that were
// waiting when it began, in the order in which they started waiting:
//   - a task whose token is cancelled is destroyed (its locals' destructors run) and never resumed;
//   - every other wait is checked, all before any task resumes, so what a task does during a Step
//     (setting a signal, making a condition true) is seen by the others at the next Step;
//   - the tasks whose wait is over are resumed, in that same order, each up to its next wait; a
//     wait that settles within the step (a turn in a queue, handed on when its holder lets go)
//     is asked once more just before its turn, so a whole queue can move on in one Step.
// Tasks that start or begin a wait during a Step are left for the next one.
//
// Destroying the scheduler destroys the tasks still alive, in the order they were started. It
// must outlive the scopes started on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/CancellationToken.h"
#include "engine/scene/SceneTime.h"
#include "engine/scene/Task.h"

namespace Velmora::Scenes {

class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Takes the task over; it has already run up to its first wait. Once `token` is cancelled the
    // task is destroyed at the next Step. A task that has already ended is released at once
    // (logging its exception, if it ended with one).
    template <class T>
    void Start(Task<T> task, CancellationToken token = {}) {
        if (task._handle) Adopt(task._handle.promise(), std::move(token));
        task._handle = {};
    }

    // Reads DeltaTime and UnscaledDeltaTime. Throws Core::InvalidOperationException when called
    // from inside a task.
    void Step(const SceneTime& time);

    // Seconds stepped through so far, scaled and real; delays are measured on these.
    double ScaledTime() const { return _scaledTime; }
    double RealTime() const { return _realTime; }
    // Started tasks that have neither ended nor been destroyed.
    size_t TaskCount() const { return _roots.size(); }

private:
    friend class Detail::TaskPromiseBase;
    friend class TaskScope;

    struct Waiting {
        uint64_t Id;
        Detail::TaskPromiseBase* Task;  // null once resumed or destroyed
        bool Over;
    };

    void Adopt(Detail::TaskPromiseBase& root, CancellationToken token);
    void Enroll(Detail::TaskPromiseBase& leaf);
    void Forget(Detail::TaskPromiseBase& leaf);
    void Finished(Detail::TaskPromiseBase& root);
    void Destroy(uint64_t rootId);
    // Destroys now every task bound to `token`, except one that is running at the moment: that
    // one is destroyed at the next Step, so a task may cancel its own scope.
    void DestroyTasks(const CancellationToken& token);

    std::vector<Waiting> _waiting;                        // in order of suspension
    std::map<uint64_t, Detail::TaskPromiseBase*> _roots;  // in order of start
    uint64_t _nextId = 0;
    uint64_t _runningRoot = 0;
    bool _stepping = false;
    double _scaledTime = 0.0;
    double _realTime = 0.0;
};

}  // namespace Velmora::Scenes
