/*
 * Keeps one PoolVariables per PoolID and moves copies between its queue of free ones and its InUse
 * list. InitializePool must come first, as GetObject gives null for an unknown ID. GetObject takes
 * a free copy or turns to the strategy for the pool's busy action, and ResetObject puts the copy
 * back in the queue. DestroyPool ends the entry.
 */
#include "game/core/pools/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/core/pools/IPoolObjectFactory.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolManagerProvider.h"

namespace Velmora::Tovu::PoolSystem {

namespace {

void DestroySceneObject(IPoolObject& copy) {
    if (Scenes::SceneObject* object = copy.GetSceneObject()) object->Runtime().Destroy(*object);
}

}  // namespace

PoolManager::PoolManager() : PoolManager(Palvex::PoolManagerProvider::PoolObjectFactory()) {}

// The factory is not owned and must outlive the manager; the extend strategy gets the same one, so
// later batches come from the same source as the first.
PoolManager::PoolManager(IPoolObjectFactory& factory)
    : _factory(&factory), dynamicExtendStrategy(factory), waitStrategy() {}

void PoolManager::InitializePool(const Pool& pool, const IPoolObject::Params& param) {
    auto vars = std::make_shared<PoolVariables>();
    for (int32_t i = 0; i < pool.InitialPoolSize; ++i) {
        IPoolObject* copy = _factory->CrateNewObject(pool);
        // Size counts only copies really made: 5 requested with 2 failures leaves Size at 3.
        if (!copy) continue;
        vars->poolQueue.emplace_back(copy);
        ++vars->Size;
        copy->OnReset(param);
    }
    pools.insert_or_assign(pool.PoolID, std::move(vars));
}

Scenes::Task<IPoolObject*> PoolManager::GetObject(const Pool& pool) {
    const auto found = pools.find(pool.PoolID);
    if (found == pools.end()) {
        Log::Warn("No pool with the given ID exists.");
        co_return nullptr;
    }
    // Shared ownership keeps the state alive while this request is suspended, even if DestroyPool
    // erases the map entry meanwhile.
    const std::shared_ptr<PoolVariables> vars = found->second;
    if (IPoolObject* free = vars->TakeFirstFree()) {
        vars->InUse.emplace_back(free);
        co_return free;
    }
    IPoolObject* copy = co_await HandlePoolBusy(pool, vars);
    // Only vars is used after the wait, since pool may have been a temporary that is gone by now.
    if (copy) vars->InUse.emplace_back(copy);
    co_return copy;
}

Scenes::Task<IPoolObject*> PoolManager::HandlePoolBusy(const Pool& pool, std::shared_ptr<PoolVariables> vars) {
    switch (pool.onPoolBusy) {
        case OnPoolBusyAction::DynamicExtend: co_return co_await dynamicExtendStrategy.HandlePoolBusy(pool, std::move(vars));
        case OnPoolBusyAction::Wait: co_return co_await waitStrategy.HandlePoolBusy(pool, std::move(vars));
        case OnPoolBusyAction::None: break;
    }
    Log::Info("Pool is Full or Empty !! no set wait or extend");
    co_return nullptr;
}

void PoolManager::ResetObject(const Pool& pool, IPoolObject* obj, const IPoolObject::Params& param) {
    if (!obj) return;
    const auto found = pools.find(pool.PoolID);
    // A copy already on its way out (its pool destroyed it hard) is neither reset nor queued:
    // a new pool under the same PoolID would otherwise hand out a copy that dies this frame.
    if (!obj->GetSceneObject() || obj->GetSceneObject()->IsDestroyRequested()) {
        if (found != pools.end()) std::erase(found->second->InUse, Scenes::Handle<IPoolObject>(obj));
        return;
    }
    if (found == pools.end()) {
        // The pool is gone, as after a soft DestroyPool while this copy was out, so the copy is
        // reset and destroyed instead of queued.
        obj->OnReset(param);
        DestroySceneObject(*obj);
        return;
    }
    PoolVariables& vars = *found->second;
    const Scenes::Handle<IPoolObject> handle(obj);
    // Already free: queueing it again would hand it out twice.
    if (std::find(vars.poolQueue.begin(), vars.poolQueue.end(), handle) != vars.poolQueue.end()) return;
    waitStrategy.Release(vars);
    obj->OnReset(param);
    if (const auto inUse = std::find(vars.InUse.begin(), vars.InUse.end(), handle); inUse != vars.InUse.end())
        vars.InUse.erase(inUse);
    vars.poolQueue.push_back(handle);
}

void PoolManager::DestroyPool(const Pool& pool, bool hardDestroy) {
    const auto found = pools.find(pool.PoolID);
    if (found == pools.end()) return;
    PoolVariables& vars = *found->second;
    // Cancelling comes before the source is dropped, so that waiting requests learn that the pool
    // has ended.
    if (vars.tokenSource) vars.tokenSource->Cancel();
    vars.tokenSource.reset();
    vars.semaphore.reset();
    while (IPoolObject* free = vars.TakeFirstFree()) DestroySceneObject(*free);
    // Without hardDestroy, handed-out copies live on until ResetObject receives them. A handle
    // whose copy has already died gives null and is skipped.
    if (hardDestroy)
        for (const Scenes::Handle<IPoolObject>& handed : vars.InUse)
            if (IPoolObject* copy = handed.Get()) DestroySceneObject(*copy);
    pools.erase(found);
}

// The pointer is borrowed and holds only until the pool is destroyed or initialized again.
const PoolVariables* PoolManager::FindPool(const std::string& poolID) const {
    const auto found = pools.find(poolID);
    return found == pools.end() ? nullptr : found->second.get();
}

}  // namespace Velmora::Tovu::PoolSystem
