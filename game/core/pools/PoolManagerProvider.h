// The process's one pool manager and one pool-copy factory, each made on first access. They live
// until the process ends; scene changes do not touch them. Main thread only.
#pragma once

#include "game/core/pools/PoolManager.h"
#include "game/core/pools/PoolObjectFactory.h"

namespace Velmora::Palvex {

class PoolManagerProvider {
public:
    static Tovu::PoolSystem::PoolManager& PoolProvider();
    static Tovu::PoolSystem::PoolObjectFactory& PoolObjectFactory();
};

}  // namespace Velmora::Palvex
