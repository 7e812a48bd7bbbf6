// Busy action Wait: the request waits, up to WaitTimeoutSeconds of real time at a stretch, for
// a copy to come back. Each copy given back raises the pool's signal, which wakes one waiting
// request; that request looks at the queue again at the next frame, so the rest of the frame
// that gave the copy back runs first. A request whose pool is destroyed while it waits fails
// with OperationCanceledException.
#pragma once

#include "game/core/pools/IPoolBusyStrategy.h"

namespace Velmora::Tovu::PoolSystem {

class WaitStrategy final : public IPoolBusyStrategy {
public:
    static constexpr double WaitTimeoutSeconds = 5.0;

    // Null after a wait that timed out, or at once when the pool is already destroyed.
    Scenes::Task<IPoolObject*> HandlePoolBusy(const Pool& pool, std::shared_ptr<PoolVariables> vars) override;
    // Raises the pool's signal unless it is raised already.
    void Release(PoolVariables& vars) override;
};

}  // namespace Velmora::Tovu::PoolSystem
