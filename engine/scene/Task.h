// A script's asynchronous routine: a coroutine that returns Task (or Task<T> for a value) and
// waits with co_await on the waits of TaskWait.h or on other tasks.
//
//   Task<> Intro() {
//       _banner.Show();
//       co_await Delay(3.0f);
//       _banner.Hide();
//   }
//   scope.Start(Intro());  // the banner shows now; it hides at the first Step 3 s later
//
// Running: a task runs as soon as it is called, up to its first wait that does not end at once;
// the call then returns the suspended Task. Its waits count only once it is started on a
// scheduler (TaskScheduler::Start, TaskScope::Start) or awaited by a task that is; a Task that is
// dropped instead is destroyed where it stands.
//
// Awaiting a task: `T value = co_await Compute();` (the Task is consumed). The awaited task runs
// on the awaiting task's scheduler, under its token, and the awaiting task continues within the
// same Step as soon as it ends. An exception that escapes the awaited task is rethrown at the
// co_await, so the awaiting task may catch it. Cancellation destroys the awaiting task together
// with the task it awaits.
//
// Failure: an exception that escapes a task nobody awaits ends that task only; it is logged with
// Log::Error and never reaches the frame loop.
#pragma once

#include <cassert>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "engine/scene/CancellationToken.h"
#include "engine/scene/TaskWait.h"

namespace Velmora::Scenes {

template <class T = void>
class Task;

namespace Detail {

// What every task's coroutine frame carries, whatever its result type. Tasks awaiting each other
// form a chain from the started task (the root, owned by the scheduler) down to the one actually
// waiting (the leaf, whose wait the scheduler checks).
class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Finish {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return _promise->Finished(); }
            void await_resume() noexcept {}
            TaskPromiseBase* _promise;
        };
        return Finish{this};
    }
    void unhandled_exception() noexcept { _failure = std::current_exception(); }

    void Suspend(TaskWait& wait);
    void Await(TaskPromiseBase& child);
    void AwaitEnded() { _child = nullptr; }

protected:
    void RethrowIfFailed() {
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    }

    std::coroutine_handle<> _self;

private:
    friend class Velmora::Scenes::TaskScheduler;

    TaskPromiseBase& Root();
    TaskPromiseBase& Leaf();
    // Where control goes once the body has ended: to the awaiting task, or back to the resumer.
    std::coroutine_handle<> Finished() noexcept;

    TaskPromiseBase* _parent = nullptr;  // the task awaiting this one
    TaskPromiseBase* _child = nullptr;   // the task this one awaits
    TaskWait* _wait = nullptr;           // what this task is suspended on, when it is the leaf
    // Set on roots once started.
    TaskScheduler* _scheduler = nullptr;
    CancellationToken _token;
    uint64_t _rootId = 0;
    // Set while the wait is in a scheduler's list.
    TaskScheduler* _enrolledIn = nullptr;
    uint64_t _waitId = 0;
    std::exception_ptr _failure;
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U = T>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::coroutine_handle<TaskPromise<T>> task) : _task(task) { assert(task && "awaiting an empty Task"); }

    bool await_ready() const noexcept { return _task.done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        _awaiting = &awaiting.promise();
        _awaiting->Await(_task.promise());
    }
    T await_resume() {
        if (_awaiting) _awaiting->AwaitEnded();
        return _task.promise().TakeResult();
    }

private:
    std::coroutine_handle<TaskPromise<T>> _task;
    TaskPromiseBase* _awaiting = nullptr;
};

}  // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    Detail::TaskAwaiter<T> operator co_await() && noexcept { return Detail::TaskAwaiter<T>(_handle); }

private:
    friend promise_type;
    friend class TaskScheduler;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    std::coroutine_handle<promise_type> _handle;
};

namespace Detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    _self = handle;
    return Task<T>(handle);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    _self = handle;
    return Task<void>(handle);
}

}  // namespace Detail

}  // namespace Velmora::Scenes
