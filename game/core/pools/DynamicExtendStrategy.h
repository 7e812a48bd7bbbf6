// Busy action DynamicExtend: the pool grows by a whole batch of ExtendSize copies, never partly
// and never beyond MaxSize (when MaxSize > 0).
#pragma once

#include "game/core/pools/IPoolBusyStrategy.h"

namespace Velmora::Tovu::PoolSystem {

class IPoolObjectFactory;

class DynamicExtendStrategy final : public IPoolBusyStrategy {
public:
    explicit DynamicExtendStrategy(IPoolObjectFactory& factory) : _factory(&factory) {}

    // Completes at once. An ExtendSize of 0 or less means the pool cannot grow.
    Scenes::Task<IPoolObject*> HandlePoolBusy(const Pool& pool, std::shared_ptr<PoolVariables> vars) override;
    // Not supported: throws std::logic_error.
    void Release(PoolVariables& vars) override;

private:
    IPoolObjectFactory* _factory;
};

}  // namespace Velmora::Tovu::PoolSystem
