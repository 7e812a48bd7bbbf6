// The process's pools: each initialised Pool asset's live state under its PoolID, and the busy
// strategies that serve requests on empty pools. Main thread only; requests are asynchronous only
// in time and resume on the main thread.
//
//   manager.InitializePool(*sparks, {});
//   IPoolObject* spark = co_await manager.GetObject(*sparks);   // null: none to be had
//   if (spark) spark->OnSpawn({position});
//   ...
//   manager.ResetObject(*sparks, spark, {});
//
// A copy given back is reset and queued once: giving back a copy that is already free changes
// nothing. A copy given back after its pool was destroyed is reset and destroyed.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "game/core/pools/DynamicExtendStrategy.h"
#include "game/core/pools/IPoolManagerProvider.h"
#include "game/core/pools/IPoolObjectFactory.h"
#include "game/core/pools/PoolVariables.h"
#include "game/core/pools/WaitStrategy.h"

namespace Velmora::Tovu::PoolSystem {

class PoolManager final : public IPoolManagerProvider {
public:
    // Copies come from the process's PoolObjectFactory.
    PoolManager();
    explicit PoolManager(IPoolObjectFactory& factory);
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // Makes InitialPoolSize copies, each reset with `param`. A pool already held under the same
    // PoolID is replaced; its copies are left as they are.
    void InitializePool(const Pool& pool, const IPoolObject::Params& param) override;
    // A free copy at once, else what the pool's busy action yields. `pool` is read before the
    // task first suspends only.
    Scenes::Task<IPoolObject*> GetObject(const Pool& pool) override;
    void ResetObject(const Pool& pool, IPoolObject* obj, const IPoolObject::Params& param) override;
    // Ends waiting requests (they fail with OperationCanceledException) and destroys the free
    // copies; with `hardDestroy` the handed-out copies too.
    void DestroyPool(const Pool& pool, bool hardDestroy) override;

    // The live state of the pool held under `poolID`, or null.
    const PoolVariables* FindPool(const std::string& poolID) const;

private:
    Scenes::Task<IPoolObject*> HandlePoolBusy(const Pool& pool, std::shared_ptr<PoolVariables> vars);

    IPoolObjectFactory* _factory;
    std::unordered_map<std::string, std::shared_ptr<PoolVariables>> pools;
    DynamicExtendStrategy dynamicExtendStrategy;
    WaitStrategy waitStrategy;
};

}  // namespace Velmora::Tovu::PoolSystem
