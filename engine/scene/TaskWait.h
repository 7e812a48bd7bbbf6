// What a task can wait for. Each wait is awaited inside a Task and checked by the task's scheduler
// once a Step, before that Step resumes any task (see TaskScheduler.h):
//
//   co_await NextFrame();                        // the next Step
//   co_await Delay(3.0f);                        // 3 s of scaled game time; held while the time scale is 0
//   co_await RealDelay(0.5f);                    // 0.5 s of real time, whatever the time scale
//   co_await WaitUntil([&] { return _door.IsOpen(); });
//   co_await WaitFor(loadDone);                  // a TaskSignal set by someone else
//
// A wait never ends inside the Step in which it began, so a Delay of 0 lasts until the next Step.
// WaitUntil and WaitFor return at once when their condition already holds. A condition that
// throws ends the wait with that exception, rethrown at the co_await.
//
// Every wait may be given a CancellationToken of its own; the co_await then yields true when the
// wait was satisfied and false when the token was cancelled first (at once if it already was).
// Without a token it always yields true. This is separate from the token the task itself is bound
// to, whose cancellation destroys the task instead.
//
//   if (!co_await WaitUntil([&] { return pool.HasFree(); }, request)) co_return nullptr;
#pragma once

#include <coroutine>
#include <exception>
#include <functional>

#include "engine/scene/CancellationToken.h"
#include "engine/scene/TaskSignal.h"

namespace Velmora::Scenes {

class TaskScheduler;

class TaskWait {
public:
    explicit TaskWait(CancellationToken token) : _token(std::move(token)) {}
    virtual ~TaskWait() = default;
    TaskWait(const TaskWait&) = delete;
    TaskWait& operator=(const TaskWait&) = delete;

    bool await_ready() {
        if (_token.IsCancellationRequested()) {
            _cancelled = true;
            return true;
        }
        return IsSatisfiedAtOnce();
    }
    // Only tasks can wait: their promise hands the wait to the scheduler they were started on.
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().Suspend(*this);
    }
    bool await_resume() const {
        if (_failure) std::rethrow_exception(_failure);
        return !_cancelled;
    }

protected:
    virtual bool IsSatisfiedAtOnce() { return false; }
    // When the wait joins a scheduler (for waits measured from that moment).
    virtual void Begin(const TaskScheduler&) {}
    virtual bool IsSatisfied(const TaskScheduler& scheduler) = 0;
    // A wait that tasks resumed earlier in the same step can end (a turn handed on as a holder
    // lets go) is asked again just before its own turn to resume, so a queue of such waits
    // drains in one step instead of one entry a step.
    virtual bool SettlesWithinStep() const { return false; }

private:
    friend class TaskScheduler;
    CancellationToken _token;
    bool _cancelled = false;
    std::exception_ptr _failure;
};

class NextFrameWait final : public TaskWait {
public:
    NextFrameWait() : TaskWait({}) {}

private:
    bool IsSatisfied(const TaskScheduler&) override { return true; }
};

class DelayWait final : public TaskWait {
public:
    enum class Clock { Scaled, Real };
    DelayWait(float seconds, Clock clock, CancellationToken token)
        : TaskWait(std::move(token)), _seconds(seconds), _clock(clock) {}

private:
    void Begin(const TaskScheduler& scheduler) override;
    bool IsSatisfied(const TaskScheduler& scheduler) override;
    double Now(const TaskScheduler& scheduler) const;

    double _seconds;
    Clock _clock;
    double _deadline = 0.0;
};

class ConditionWait final : public TaskWait {
public:
    ConditionWait(std::function<bool()> condition, CancellationToken token)
        : TaskWait(std::move(token)), _condition(std::move(condition)) {}

private:
    bool IsSatisfiedAtOnce() override { return _condition(); }
    bool IsSatisfied(const TaskScheduler&) override { return _condition(); }

    std::function<bool()> _condition;
};

class SignalWait final : public TaskWait {
public:
    SignalWait(TaskSignal signal, CancellationToken token) : TaskWait(std::move(token)), _signal(std::move(signal)) {}

private:
    bool IsSatisfiedAtOnce() override { return _signal.IsSet(); }
    bool IsSatisfied(const TaskScheduler&) override { return _signal.IsSet(); }

    TaskSignal _signal;
};

inline NextFrameWait NextFrame() { return NextFrameWait(); }
inline DelayWait Delay(float seconds, CancellationToken token = {}) {
    return DelayWait(seconds, DelayWait::Clock::Scaled, std::move(token));
}
inline DelayWait RealDelay(float seconds, CancellationToken token = {}) {
    return DelayWait(seconds, DelayWait::Clock::Real, std::move(token));
}
inline ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return ConditionWait(std::move(condition), std::move(token));
}
inline SignalWait WaitFor(TaskSignal signal, CancellationToken token = {}) {
    return SignalWait(std::move(signal), std::move(token));
}

}  // namespace Velmora::Scenes
