// A pooled effect: playing it shows its object (its emitters start as it activates), plays its
// sound, brings it to the target through its movement strategy and gives it back to its pool
// after its duration. Playing again while it plays restarts the duration.
//
// Its return is a task of its own: it ends with the object, and an effect that fails while
// playing is still given back.
#pragma once

#include <cstdint>

#include "engine/scene/AssetRef.h"
#include "engine/scene/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "game/core/pools/IPoolObject.h"
#include "game/core/pools/Pool.h"
#include "game/enums/SoundType.h"
#include "game/frontend/particles/IParticleObject.h"
#include "game/frontend/particles/ParticleMovementStrategyBase.h"
#include "game/frontend/skills/data/TimedEffectData.h"

namespace Velmora::Particles {

class BasicParticleObject : public Scenes::Component, public IParticleObject, public Tovu::PoolSystem::IPoolObject {
public:
    using Params = IParticleObject::Params;

    Scenes::AssetRef<ParticleMovementStrategyBase> _movementStrategy;
    float _duration = 0.0f;  // seconds after Play
    Scenes::AssetRef<Tovu::PoolSystem::Pool> _pool;
    Scenes::AssetRef<Skills::TimedEffectData> _scriptableSkillDurationData;
    // Take _duration from _scriptableSkillDurationData at each Play, by the played level.
    bool getDurationToScriptable = false;
    bool canPlaySound = false;
    Enums::SoundType particleSound = Enums::SoundType::None;

    void Initialize() override {}
    void Play(const float3& targetPosition, int32_t level, const Params& parameters) override;
    // Serves both views; null once the object is on its way out, so a pool never touches it.
    Scenes::SceneObject* GetSceneObject() override;

    void OnSpawn(const Params&) override;
    void OnReset(const Params&) override;

    // The whole milliseconds the effect lives for a duration in seconds: none for a negative one.
    static int64_t LifetimeMilliseconds(float duration);
    // The duration the table gives a level, the level held within the table; null for no table.
    static const Skills::TimedEffectComponent* DurationAt(const Skills::TimedEffectData& table, int32_t level);

    // Whether a return is scheduled and not yet done.
    bool IsReturnPending() const { return _returnPending; }

    void OnDisable() override;

protected:
    // Sound, activation, duration, movement and the scheduled return, in that order. The return is
    // scheduled even when an earlier step throws.
    void PlayAt(const float3& targetPosition, int32_t level);
    void PlaySound(const float3& at) const;

private:
    void ScheduleReturn();
    Scenes::Task<> ReturnAfter(double seconds, Scenes::CancellationToken token);
    void ReturnToPool();

    Scenes::CancellationSource cancellationTokenSource;
    bool _returnPending = false;
};

}  // namespace Velmora::Particles
