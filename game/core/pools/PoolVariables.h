// The live state of one initialised pool. Shared between the manager and the requests waiting on
// the pool, so a request that outlives the pool's removal still reads valid state.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/CancellationToken.h"
#include "engine/scene/Handle.h"
#include "game/core/pools/IPoolObject.h"
#include "game/core/pools/PoolSemaphore.h"

namespace Velmora::Tovu::PoolSystem {

class PoolVariables {
public:
    // Free copies, first in first out. Handles, because a copy can be destroyed with its scene
    // while it waits here.
    std::deque<Scenes::Handle<IPoolObject>> poolQueue;
    // Copies made for the pool so far, free plus handed out.
    int32_t Size = 0;
    // Both null once the pool has been destroyed.
    std::shared_ptr<PoolSemaphore> semaphore = std::make_shared<PoolSemaphore>();
    std::shared_ptr<Scenes::CancellationSource> tokenSource = std::make_shared<Scenes::CancellationSource>();
    // Copies handed out and not given back yet.
    std::vector<Scenes::Handle<IPoolObject>> InUse;

    // Removes and returns the first free copy that still exists, dropping destroyed ones on the
    // way; null when there is none.
    IPoolObject* TakeFirstFree() {
        while (!poolQueue.empty()) {
            IPoolObject* first = poolQueue.front().Get();
            poolQueue.pop_front();
            if (first) return first;
        }
        return nullptr;
    }
};

}  // namespace Velmora::Tovu::PoolSystem
