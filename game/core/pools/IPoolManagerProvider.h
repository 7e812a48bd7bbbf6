// The pool manager as its users see it.
#pragma once

#include "engine/scene/Task.h"
#include "game/core/pools/IPoolObject.h"

namespace Velmora::Tovu::PoolSystem {

struct Pool;

class IPoolManagerProvider {
public:
    virtual ~IPoolManagerProvider() = default;

    virtual void InitializePool(const Pool& pool, const IPoolObject::Params& param) = 0;
    // The result is a task because a request on a busy pool may have to wait for a copy to come
    // back.
    virtual Scenes::Task<IPoolObject*> GetObject(const Pool& pool) = 0;
    virtual void ResetObject(const Pool& pool, IPoolObject* obj, const IPoolObject::Params& param) = 0;
    // With hardDestroy the copies still handed out are destroyed too, not just the free ones.
    virtual void DestroyPool(const Pool& pool, bool hardDestroy) = 0;
};

}  // namespace Velmora::Tovu::PoolSystem
