#include "engine/scene/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace Velmora::Scenes {

TaskScheduler::~TaskScheduler() {
    // Destructors of a task's locals may start or end other tasks, so take one root at a time.
    while (!_roots.empty()) Destroy(_roots.begin()->first);
}

void TaskScheduler::Adopt(Detail::TaskPromiseBase& root, CancellationToken token) {
    if (root._self.done()) {
        root._self.destroy();
        return;
    }
    root._scheduler = this;
    root._token = std::move(token);
    root._rootId = ++_nextId;
    _roots.emplace(root._rootId, &root);
    Detail::TaskPromiseBase& leaf = root.Leaf();
    if (leaf._wait) Enroll(leaf);
}

void TaskScheduler::Enroll(Detail::TaskPromiseBase& leaf) {
    leaf._enrolledIn = this;
    leaf._waitId = ++_nextId;
    _waiting.push_back({leaf._waitId, &leaf, false});
    leaf._wait->Begin(*this);
}

void TaskScheduler::Forget(Detail::TaskPromiseBase& leaf) {
    // Ids only grow and the list is compacted in place, so it stays sorted by id.
    const auto found = std::lower_bound(_waiting.begin(), _waiting.end(), leaf._waitId,
                                        [](const Waiting& waiting, uint64_t id) { return waiting.Id < id; });
    if (found != _waiting.end() && found->Id == leaf._waitId) found->Task = nullptr;
    leaf._enrolledIn = nullptr;
    leaf._waitId = 0;
}

void TaskScheduler::Finished(Detail::TaskPromiseBase& root) { Destroy(root._rootId); }

void TaskScheduler::Destroy(uint64_t rootId) {
    const auto found = _roots.find(rootId);
    if (found == _roots.end()) return;
    Detail::TaskPromiseBase* root = found->second;
    // Out of the list first: the destructors of its locals may cancel its scope again.
    _roots.erase(found);
    root->_rootId = 0;
    root->_self.destroy();
}

void TaskScheduler::DestroyTasks(const CancellationToken& token) {
    if (!token._state) return;
    std::vector<uint64_t> doomed;
    for (const auto& [id, root] : _roots)
        if (root->_token._state == token._state && id != _runningRoot) doomed.push_back(id);
    for (const uint64_t id : doomed) Destroy(id);
}

void TaskScheduler::Step(const SceneTime& time) {
    if (_stepping) throw Core::InvalidOperationException("TaskScheduler::Step was called from inside a task");
    struct SteppingScope {
        bool& Flag;
        explicit SteppingScope(bool& flag) : Flag(flag) { Flag = true; }
        ~SteppingScope() { Flag = false; }
    } stepping(_stepping);

    _scaledTime += time.DeltaTime;
    _realTime += time.UnscaledDeltaTime;

    // Entries are read by index throughout: a condition or a resumed task may start tasks, which
    // appends to the list and may move it.
    const size_t count = _waiting.size();
    for (size_t i = 0; i < count; ++i) {
        Detail::TaskPromiseBase* leaf = _waiting[i].Task;
        // A cancelled task's condition may refer to things already gone, so it is not asked.
        if (!leaf || leaf->Root()._token.IsCancellationRequested()) continue;
        TaskWait& wait = *leaf->_wait;
        bool over = true;
        if (wait._token.IsCancellationRequested()) {
            wait._cancelled = true;
        } else {
            try {
                over = wait.IsSatisfied(*this);
            } catch (...) {
                wait._failure = std::current_exception();
            }
        }
        _waiting[i].Over = over;
    }

    for (size_t i = 0; i < count; ++i) {
        Detail::TaskPromiseBase* leaf = _waiting[i].Task;
        if (!leaf) continue;
        Detail::TaskPromiseBase& root = leaf->Root();
        if (root._token.IsCancellationRequested()) {
            Destroy(root._rootId);
            continue;
        }
        if (!_waiting[i].Over) {
            TaskWait& wait = *leaf->_wait;
            if (!wait.SettlesWithinStep() || wait._token.IsCancellationRequested()) continue;
            try {
                if (!wait.IsSatisfied(*this)) continue;
            } catch (...) {
                wait._failure = std::current_exception();
            }
        }
        _waiting[i].Task = nullptr;
        leaf->_enrolledIn = nullptr;
        leaf->_waitId = 0;
        leaf->_wait = nullptr;
        _runningRoot = root._rootId;
        leaf->_self.resume();
        _runningRoot = 0;
    }

    std::erase_if(_waiting, [](const Waiting& waiting) { return waiting.Task == nullptr; });
}

}  // namespace Velmora::Scenes
