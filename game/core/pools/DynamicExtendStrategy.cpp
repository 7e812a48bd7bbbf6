#include "game/core/pools/DynamicExtendStrategy.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/pools/IPoolObjectFactory.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolVariables.h"

namespace Velmora::Tovu::PoolSystem {

Scenes::Task<IPoolObject*> DynamicExtendStrategy::HandlePoolBusy(const Pool& pool, std::shared_ptr<PoolVariables> vars) {
    // Summed in 64 bits so that a huge ExtendSize cannot wrap around below MaxSize.
    const bool overMax = pool.MaxSize > 0 && int64_t{pool.MaxSize} < int64_t{vars->Size} + pool.ExtendSize;
    // Growing by nothing would leave the queue empty, so a batch of 0 or less counts as no room.
    if (overMax || pool.ExtendSize <= 0) {
        Log::Info("Pool {0} can't expand any more size : {1} / max : {2}", pool.PoolID, vars->Size, pool.MaxSize);
        co_return nullptr;
    }
    for (int32_t i = 0; i < pool.ExtendSize; ++i) {
        IPoolObject* copy = _factory->CrateNewObject(pool);
        if (!copy) continue;
        vars->poolQueue.emplace_back(copy);
        ++vars->Size;
    }
    co_return vars->TakeFirstFree();
}

void DynamicExtendStrategy::Release(PoolVariables&) {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace Velmora::Tovu::PoolSystem
