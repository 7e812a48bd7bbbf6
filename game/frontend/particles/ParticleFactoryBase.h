// The data-asset base of the particle factories: a list of (effect type, pool) entries, and one
// object request at a time. A request takes the factory's turn, then asks the entry's pool; an
// empty answer is asked again up to 3 more times, 1 s apart. A pooled object that carries no
// effect script counts as such an empty answer (it stays taken), so a pool of strays cannot keep
// a request asking forever.
#pragma once

#include <string>

#include "engine/scene/CancellationToken.h"
#include "game/core/pools/Pool.h"
#include "game/frontend/particles/AsyncSemaphore.h"
#include "game/frontend/particles/IParticleFactory.h"

namespace Velmora::Particles {

class ParticleFactoryBase : public IParticleFactory {
public:
    static constexpr int Retries = 3;
    static constexpr float RetryDelaySeconds = 1.0f;

    void Initialize() override = 0;
    Scenes::Task<IParticleObject*> CreateParticleSystem(int32_t type, float3 spawnPosition, quaternion spawnRotation,
                                                       bool hasTarget) override = 0;
    void Destructor() override = 0;

    // Whether a request holds the factory's turn, and how many wait for it.
    bool IsBusy() const { return _semaphore.IsHeld(); }
    size_t WaitingRequests() const { return _semaphore.WaitingCount(); }

protected:
    // Starts the lifetime that Destructor ends, then makes each pool.
    template <class Items>
    void InitializePools(const Items& items) {
        _lifetime.Cancel();
        _lifetime = Scenes::CancellationSource();
        for (const auto& item : items)
            if (item.ParticlePool) InitializePool(*item.ParticlePool);
    }
    template <class Items>
    void DestroyPools(const Items& items) {
        _lifetime.Cancel();
        for (const auto& item : items)
            if (item.ParticlePool) DestroyPool(*item.ParticlePool);
    }
    // The first entry of the type, in list order; null when there is none.
    template <class Items>
    static const Tovu::PoolSystem::Pool* PoolOf(const Items& items, int32_t type) {
        for (const auto& item : items)
            if (int32_t(item.ParticleType) == type) return item.ParticlePool.Get();
        return nullptr;
    }
    // Everything after the entry was chosen: the object of `pool`, initialised.
    Scenes::Task<IParticleObject*> CreateFrom(const Tovu::PoolSystem::Pool* pool, int32_t type);

    [[noreturn]] static void CouldNotCreate(int32_t type);

private:
    static void InitializePool(const Tovu::PoolSystem::Pool& pool);
    static void DestroyPool(const Tovu::PoolSystem::Pool& pool);
    Scenes::Task<IParticleObject*> GetNewParticle(const Tovu::PoolSystem::Pool& pool);

    AsyncSemaphore _semaphore;
    Scenes::CancellationSource _lifetime;
};

}  // namespace Velmora::Particles
