// What a request on an empty pool does: one implementation per busy action that needs work.
#pragma once

#include <memory>

#include "engine/scene/Task.h"

namespace Velmora::Tovu::PoolSystem {

struct Pool;
class IPoolObject;
class PoolVariables;

class IPoolBusyStrategy {
public:
    virtual ~IPoolBusyStrategy() = default;

    // A copy taken from the pool (not yet listed as handed out), or null. `pool` is read only
    // before the task first suspends, so it may be a temporary of the caller's.
    virtual Scenes::Task<IPoolObject*> HandlePoolBusy(const Pool& pool, std::shared_ptr<PoolVariables> vars) = 0;
    // A copy came back to the pool.
    virtual void Release(PoolVariables& vars) = 0;
};

}  // namespace Velmora::Tovu::PoolSystem
