/*
 * Serves effect requests one at a time: a request waits for the semaphore, asks the pool until an
 * object with an effect script comes, and initialises it. Cancelling the factory's lifetime ends
 * both the wait for a turn and the pauses between tries with an exception.
 */
#include "game/frontend/particles/ParticleFactoryBase.h"

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "game/core/pools/OperationCanceledException.h"
#include "game/core/pools/PoolManagerProvider.h"

namespace Velmora::Particles {

using Tovu::PoolSystem::Pool;

void ParticleFactoryBase::CouldNotCreate(int32_t type) {
    throw Core::NullReferenceException(std::to_string(type) + " type particle could not be created");
}

void ParticleFactoryBase::InitializePool(const Pool& pool) { Palvex::PoolManagerProvider::PoolProvider().InitializePool(pool, {}); }

void ParticleFactoryBase::DestroyPool(const Pool& pool) { Palvex::PoolManagerProvider::PoolProvider().DestroyPool(pool, true); }

Scenes::Task<IParticleObject*> ParticleFactoryBase::CreateFrom(const Pool* pool, int32_t type) {
    // CouldNotCreate never returns, so the pool can be dereferenced below.
    if (!pool) CouldNotCreate(type);
    IParticleObject* particle = co_await GetNewParticle(*pool);
    if (!particle) CouldNotCreate(type);
    particle->Initialize();
    co_return particle;
}

Scenes::Task<IParticleObject*> ParticleFactoryBase::GetNewParticle(const Pool& pool) {
    // Copied: the asset may be replaced while this request waits.
    const Pool asked = pool;
    // Taken before any wait, because InitializePools replaces the source: a request stays tied to
    // the lifetime it began in.
    const Scenes::CancellationToken lifetime = _lifetime.Token();
    AsyncSemaphore::Waiter turn = _semaphore.Take(lifetime);
    if (!co_await turn) throw Tovu::PoolSystem::OperationCanceledException();
    // Held until the coroutine ends, pauses included, so a request that retries keeps the later
    // ones waiting.
    const AsyncSemaphore::Lease held = turn.TakeLease();
    for (int retriesLeft = Retries;; --retriesLeft) {
        Tovu::PoolSystem::IPoolObject* pooled = co_await Palvex::PoolManagerProvider::PoolProvider().GetObject(asked);
        if (Scenes::SceneObject* object = pooled ? pooled->GetSceneObject() : nullptr)
            if (IParticleObject* particle = object->GetComponent<IParticleObject>()) co_return particle;
        // The counter runs 3, 2, 1, 0: four asks with three pauses between them, then null, which
        // CreateFrom turns into the exception.
        if (retriesLeft <= 0) co_return nullptr;
        Scenes::DelayWait pause = Scenes::Delay(RetryDelaySeconds, lifetime);
        if (!co_await pause) throw Tovu::PoolSystem::OperationCanceledException();
    }
}

}  // namespace Velmora::Particles
