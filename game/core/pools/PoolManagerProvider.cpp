/*
 * Each accessor builds its object as a function-local static on the first call and returns that
 * same object afterwards.
 */
#include "game/core/pools/PoolManagerProvider.h"

namespace Velmora::Palvex {

Tovu::PoolSystem::PoolManager& PoolManagerProvider::PoolProvider() {
    static Tovu::PoolSystem::PoolManager manager;
    return manager;
}

Tovu::PoolSystem::PoolObjectFactory& PoolManagerProvider::PoolObjectFactory() {
    static Tovu::PoolSystem::PoolObjectFactory factory;
    return factory;
}

}  // namespace Velmora::Palvex
