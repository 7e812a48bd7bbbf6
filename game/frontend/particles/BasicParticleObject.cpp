/*
 * Runs one play of a pooled effect, from activation through movement to the return to its pool.
 * The lifetime in whole milliseconds drives both the movement and the return timer, so they end
 * together. Each play replaces the cancellation source, which ties the timer to the latest play; a
 * reset cancels it and kills the tweens on the object's transform.
 */
#include "game/frontend/particles/BasicParticleObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "game/core/pools/PoolManagerProvider.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Particles {

Scenes::SceneObject* BasicParticleObject::GetSceneObject() {
    if (IsDestroyRequested() || Owner().IsDestroyRequested()) return nullptr;
    return &Owner();
}

void BasicParticleObject::Play(const float3& targetPosition, int32_t level, const Params&) {
    PlaySound(targetPosition);
    PlayAt(targetPosition, level);
}

void BasicParticleObject::PlayAt(const float3& targetPosition, int32_t level) {
    try {
        Owner().SetActive(true);
        if (getDurationToScriptable) {
            if (!_scriptableSkillDurationData)
                throw Core::NullReferenceException("'" + Owner().Name() + "' takes its duration from a table but has no _scriptableSkillDurationData");
            // An empty table gives null here and leaves _duration at its previous value.
            if (const Skills::TimedEffectComponent* entry = DurationAt(*_scriptableSkillDurationData, level)) _duration = entry->EffectDuration;
        }
        if (!_movementStrategy) throw Core::NullReferenceException("'" + Owner().Name() + "' has no _movementStrategy");
        // Uses the lifetime cut to whole milliseconds, as the return timer does: 1.2345 s gives
        // 1234 ms, so the movement gets 1.234 s.
        _movementStrategy->Move(*this, targetPosition, float(LifetimeMilliseconds(_duration)) / 1000.0f);
    } catch (...) {
        // Scheduled before the rethrow, so the caller still sees the error while the object goes
        // back after whatever _duration holds by then.
        ScheduleReturn();
        throw;
    }
    ScheduleReturn();
}

void BasicParticleObject::OnSpawn(const Params&) { Owner().SetActive(false); }

void BasicParticleObject::OnReset(const Params&) {
    // A timer left running could give the object back in the middle of its next use.
    cancellationTokenSource.Cancel();
    _returnPending = false;
    if (Tweening::TweenRunner* runner = Tweening::TweenRunner::TryCurrent()) runner->Kill(&Owner().GetTransform());
    Owner().SetActive(false);
}

void BasicParticleObject::OnDisable() {
    // A glide left running would move the object while it rests in the pool.
    if (Tweening::TweenRunner* runner = Tweening::TweenRunner::TryCurrent()) runner->Kill(&Owner().GetTransform());
}

int64_t BasicParticleObject::LifetimeMilliseconds(float duration) {
    // The negated test also sends NaN to 0, which a plain "duration <= 0" would let through.
    if (!(duration > 0.0f)) return 0;
    const double milliseconds = std::floor(double(duration) * 1000.0);
    // The limit rounds up to 2^63 as a double, so >= catches every value that the cast to int64_t
    // could not hold.
    return milliseconds >= double(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : int64_t(milliseconds);
}

const Skills::TimedEffectComponent* BasicParticleObject::DurationAt(const Skills::TimedEffectData& table, int32_t level) {
    const auto& entries = table.timedEffectComponents;
    if (entries.empty()) return nullptr;
    // Negative levels are caught before the cast, which would turn them into huge indexes. With 3
    // entries, level -2 reads index 0, level 1 reads index 1 and level 7 reads index 2.
    const size_t index = level < 0 ? 0 : std::min(size_t(level), entries.size() - 1);
    return &entries[index];
}

void BasicParticleObject::PlaySound(const float3& at) const {
    if (!canPlaySound) return;
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(particleSound, at);
}

void BasicParticleObject::ScheduleReturn() {
    // The old timer must be cancelled before its source is replaced. With a 2 s duration, playing
    // at 0 s and again at 1 s returns the object once, at 3 s.
    cancellationTokenSource.Cancel();
    cancellationTokenSource = Scenes::CancellationSource();
    const int64_t milliseconds = LifetimeMilliseconds(_duration);
    if (milliseconds == 0) {
        // With no lifetime the object goes back inside the Play call itself, without a task.
        ReturnToPool();
        return;
    }
    _returnPending = true;
    StartTask(ReturnAfter(double(milliseconds) / 1000.0, cancellationTokenSource.Token()));
}

Scenes::Task<> BasicParticleObject::ReturnAfter(double seconds, Scenes::CancellationToken token) {
    Scenes::DelayWait lifetime = Scenes::Delay(float(seconds), std::move(token));
    // A cancelled wait yields false, and the task ends without touching the pool.
    if (!co_await lifetime) co_return;
    ReturnToPool();
}

void BasicParticleObject::ReturnToPool() {
    _returnPending = false;
    if (!_pool) throw Core::NullReferenceException("'" + Owner().Name() + "' has no _pool to go back to");
    Palvex::PoolManagerProvider::PoolProvider().ResetObject(*_pool, this, {});
}

}  // namespace Velmora::Particles
