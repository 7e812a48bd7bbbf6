// Makes the copies a pool hands out.
#pragma once

namespace Velmora::Tovu::PoolSystem {

struct Pool;
class IPoolObject;

class IPoolObjectFactory {
public:
    virtual ~IPoolObjectFactory() = default;

    // A new copy of the pool's template, or null when none could be made.
    virtual IPoolObject* CrateNewObject(const Pool& pool) = 0;
};

}  // namespace Velmora::Tovu::PoolSystem
