#include "game/core/pools/WaitStrategy.h"

#include "engine/scene/TaskScheduler.h"
#include "engine/scene/TaskWait.h"
#include "game/core/pools/OperationCanceledException.h"
#include "game/core/pools/PoolVariables.h"

namespace Velmora::Tovu::PoolSystem {

namespace {

// Waits for the pool's signal and takes it, or for the timeout. The scheduler checks every wait
// before it resumes any, so taking the signal inside the check hands each raise to exactly one
// request, the one that has waited longest.
class SemaphoreWait final : public Scenes::TaskWait {
public:
    SemaphoreWait(std::shared_ptr<PoolSemaphore> semaphore, Scenes::CancellationToken token)
        : TaskWait(std::move(token)), _semaphore(std::move(semaphore)) {}
    SemaphoreWait(const SemaphoreWait&) = delete;
    SemaphoreWait& operator=(const SemaphoreWait&) = delete;

    // A request destroyed between taking the signal and running on must not swallow the raise.
    ~SemaphoreWait() override {
        if (_taken && !_consumed) _semaphore->Raise();
    }

    // Whether the signal was taken (false: timed out); call once the co_await has returned true.
    bool Consume() {
        _consumed = true;
        return _taken;
    }

private:
    bool IsSatisfiedAtOnce() override { return Take(); }
    void Begin(const Scenes::TaskScheduler& scheduler) override {
        _deadline = scheduler.RealTime() + WaitStrategy::WaitTimeoutSeconds;
    }
    bool IsSatisfied(const Scenes::TaskScheduler& scheduler) override {
        return Take() || scheduler.RealTime() >= _deadline;
    }
    bool Take() {
        _taken = _semaphore->TryTake();
        return _taken;
    }

    std::shared_ptr<PoolSemaphore> _semaphore;
    double _deadline = 0.0;
    bool _taken = false;
    bool _consumed = false;
};

}  // namespace

Scenes::Task<IPoolObject*> WaitStrategy::HandlePoolBusy(const Pool&, std::shared_ptr<PoolVariables> vars) {
    if (!vars->semaphore || !vars->tokenSource) co_return nullptr;
    // Held here: DestroyPool drops the pool's own references while this request may still wait.
    const std::shared_ptr<PoolSemaphore> semaphore = vars->semaphore;
    const Scenes::CancellationToken token = vars->tokenSource->Token();
    for (;;) {
        if (IPoolObject* free = vars->TakeFirstFree()) co_return free;
        SemaphoreWait wait(semaphore, token);
        if (!co_await wait) throw OperationCanceledException();
        if (!wait.Consume()) co_return nullptr;
        co_await Scenes::NextFrame();
    }
}

void WaitStrategy::Release(PoolVariables& vars) {
    if (vars.semaphore && !vars.semaphore->IsRaised()) vars.semaphore->Raise();
}

}  // namespace Velmora::Tovu::PoolSystem

