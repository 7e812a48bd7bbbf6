// A one-shot event that tasks can wait for: whoever finishes some work (the scene loader, say)
// keeps a TaskSignal and sets it once; tasks waiting on it with `co_await WaitFor(signal)` resume
// at the scheduler's next Step after that, and later waits on it return at once. Copies refer to
// the same event, so a waiting task stays safe when the setter drops its copy. Main thread only.
#pragma once

#include <memory>

namespace Velmora::Scenes {

class TaskSignal {
public:
    TaskSignal() : _set(std::make_shared<bool>(false)) {}

    void Set() { *_set = true; }
    bool IsSet() const { return *_set; }

private:
    std::shared_ptr<bool> _set;
};

}  // namespace Velmora::Scenes
