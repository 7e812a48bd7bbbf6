#include "engine/scene/Task.h"

#include "engine/core/Log.h"
#include "engine/scene/TaskScheduler.h"

namespace Velmora::Scenes::Detail {

namespace {

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Log::Error("Task ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Task ended by an exception of an unknown type");
    }
}

}  // namespace

TaskPromiseBase::~TaskPromiseBase() {
    if (_enrolledIn) _enrolledIn->Forget(*this);
    // A failure still here was seen by no awaiting task: the task was started, or dropped.
    if (_failure) LogFailure(_failure);
}

TaskPromiseBase& TaskPromiseBase::Root() {
    TaskPromiseBase* task = this;
    while (task->_parent) task = task->_parent;
    return *task;
}

TaskPromiseBase& TaskPromiseBase::Leaf() {
    TaskPromiseBase* task = this;
    while (task->_child) task = task->_child;
    return *task;
}

void TaskPromiseBase::Suspend(TaskWait& wait) {
    _wait = &wait;
    // Not started yet: the wait joins the scheduler when the root of the chain is started.
    if (TaskScheduler* scheduler = Root()._scheduler) scheduler->Enroll(*this);
}

void TaskPromiseBase::Await(TaskPromiseBase& child) {
    child._parent = this;
    _child = &child;
    // The child ran on its own until now, so its wait (or its own child's) is not enrolled yet.
    if (TaskScheduler* scheduler = Root()._scheduler) {
        TaskPromiseBase& leaf = child.Leaf();
        if (leaf._wait && !leaf._enrolledIn) scheduler->Enroll(leaf);
    }
}

std::coroutine_handle<> TaskPromiseBase::Finished() noexcept {
    if (_parent) return _parent->_self;
    // Destroys this frame; nothing of it may be touched afterwards.
    if (_scheduler) _scheduler->Finished(*this);
    return std::noop_coroutine();
}

}  // namespace Velmora::Scenes::Detail
