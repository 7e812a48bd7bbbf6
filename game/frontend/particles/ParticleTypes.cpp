/*
 * Describes the pooled effect types to the type registry, binding field names to members and
 * attaching checks that throw a FieldError naming the field at fault. RegisterParticleTypes is the
 * entry point: it registers the types borrowed from other modules, then the strategies and
 * factories, then the components that refer to them. The templates hold what similar types have in
 * common, so a field added to one of their lists reaches each type registered through it. The
 * checks are only handed over here, as callbacks that take the object to judge.
 */
#include "game/frontend/particles/ParticleTypes.h"

#include <cmath>
#include <mutex>
#include <string>

#include <fmt/format.h>

#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TweenTypes.h"
#include "game/core/pools/Pool.h"
#include "game/enums/SharedEnums.h"
#include "game/frontend/particles/CurveMoveToTargetStrategy.h"
#include "game/frontend/particles/LevelUpParticleHandler.h"
#include "game/frontend/particles/MeleeDamageParticleObject.h"
#include "game/frontend/particles/MoveToTargetStrategy.h"
#include "game/frontend/particles/PlayerDamageParticleFactory.h"
#include "game/frontend/particles/PlayerDamageParticleSystemManager.h"
#include "game/frontend/particles/SkillParticleFactory.h"
#include "game/frontend/particles/SkillParticleSystemManager.h"
#include "game/frontend/particles/SpawnToTargetStrategy.h"
#include "game/frontend/skills/data/SkillDataTypes.h"
#include "game/frontend/sound/SoundTypes.h"

namespace Velmora::Particles {

namespace {

using Scenes::FieldError;
using Scenes::TypeRegistry;

// The tests run in order and the first failure throws, so an effect lacking both strategy and pool
// is reported for its strategy alone. The duration test refuses only NaN and the infinities; zero
// and negative numbers pass.
void CheckEffect(const BasicParticleObject& effect) {
    if (!effect._movementStrategy) throw FieldError::At("_movementStrategy", "an effect needs a movement strategy to reach its target");
    if (!effect._pool) throw FieldError::At("_pool", "an effect needs the pool it goes back to");
    if (!std::isfinite(effect._duration)) throw FieldError::At("_duration", "the duration is not a number of seconds");
    // The duration table matters only when the flag is set: with the flag off, a missing table
    // passes. The null test stands before the empty() test so that an unset reference is never
    // read through.
    if (effect.getDurationToScriptable &&
        (!effect._scriptableSkillDurationData || effect._scriptableSkillDurationData->timedEffectComponents.empty()))
        throw FieldError::At("_scriptableSkillDurationData", "getDurationToScriptable is set, but there is no duration table with an entry");
}

// Runs the common checks first, so a missing strategy or pool is reported before anything about
// the damage text.
void CheckDamageEffect(const MeleeDamageParticleObject& effect) {
    CheckEffect(effect);
    if (effect.DamageText.IsEmpty()) throw FieldError::At("DamageText", "a damage effect needs a world text for its number");
    // Equal bounds pass, so 1 and 1 is a valid fixed range, while a minimum of 2 with a maximum of
    // 1 throws. The negated <= also refuses any pair that cannot be ordered, which a plain > would
    // let through.
    if (!(effect.DamageTextRandomRangeMin <= effect.DamageTextRandomRangeMax))
        throw FieldError::At("DamageTextRandomRangeMin", fmt::format("DamageTextRandomRangeMin is {}, above DamageTextRandomRangeMax {}",
                                                                     effect.DamageTextRandomRangeMin, effect.DamageTextRandomRangeMax));
}

// Registers the fields that the effect types have in common and hands the builder back unfinished,
// so the caller can chain its own fields and its check. T must have each member named here, its
// own or inherited.
template <class T>
auto RegisterEffect(std::string name) {
    auto builder = TypeRegistry::Component<T>(std::move(name));
    builder.Field("_movementStrategy", &T::_movementStrategy)
        .Field("_duration", &T::_duration)
        .Field("_pool", &T::_pool)
        .Field("_scriptableSkillDurationData", &T::_scriptableSkillDurationData)
        .Field("getDurationToScriptable", &T::getDurationToScriptable)
        .Field("canPlaySound", &T::canPlaySound)
        .Field("particleSound", &T::particleSound);
    // The result of the chain above is dropped and the named builder returned, which relies on
    // Field changing the builder in place.
    return builder;
}

// Stops at the first entry without a pool and gives its zero-based index: with pools in entries 0
// and 2 but not in 1, the message says "entry 1 has no ParticlePool". An empty list passes. The
// field name in the error is fixed, so Item lists checked here must be registered as _particles.
template <class Item>
void CheckEntries(const std::vector<Item>& items) {
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].ParticlePool)
            throw FieldError::At("_particles", fmt::format("entry {} has no ParticlePool", i));
}

// Checks only that a factory is set; the factory's entries are covered by the check on the
// factory's own record.
template <class Manager>
void RegisterManager(std::string name) {
    TypeRegistry::Component<Manager>(std::move(name))
        .Field("_particleFactory", &Manager::_particleFactory)
        .Check([](const Manager& manager) {
            if (!manager._particleFactory) throw FieldError::At("_particleFactory", "a particle manager needs its factory");
        });
}

void RegisterStrategies() {
    // This strategy has no settings, so its name is all there is to register.
    TypeRegistry::Record<SpawnToTargetStrategy>("SpawnToTargetStrategy");
    TypeRegistry::Record<MoveToTargetStrategy>("MoveToTargetStrategy").Field("_movementEase", &MoveToTargetStrategy::_movementEase);
    TypeRegistry::Record<CurveMoveToTargetStrategy>("CurveMoveToTargetStrategy")
        .Field("_movementEase", &CurveMoveToTargetStrategy::_movementEase)
        .Field("_jumpPower", &CurveMoveToTargetStrategy::_jumpPower)
        .Field("_numJumps", &CurveMoveToTargetStrategy::_numJumps)
        .Check([](const CurveMoveToTargetStrategy& strategy) {
            // Zero hops is allowed and -1 throws. The hop height below may be any finite number,
            // negative ones included.
            if (strategy._numJumps < 0) throw FieldError::At("_numJumps", fmt::format("_numJumps is {}, but a hop count cannot be negative", strategy._numJumps));
            if (!std::isfinite(strategy._jumpPower)) throw FieldError::At("_jumpPower", "the hop height is not a number");
        });
}

void RegisterFactories() {
    // The entry records come before the factories whose _particles lists hold them.
    TypeRegistry::Record<PlayerDamageParticleItem>("PlayerDamageParticleItem")
        .Field("ParticleType", &PlayerDamageParticleItem::ParticleType)
        .Field("ParticlePool", &PlayerDamageParticleItem::ParticlePool);
    TypeRegistry::Record<SkillParticleItem>("SkillParticleItem")
        .Field("ParticleType", &SkillParticleItem::ParticleType)
        .Field("ParticlePool", &SkillParticleItem::ParticlePool);
    TypeRegistry::Record<PlayerDamageParticleFactory>("PlayerDamageParticleFactory")
        .Field("_particles", &PlayerDamageParticleFactory::_particles)
        .Check([](const PlayerDamageParticleFactory& factory) { CheckEntries(factory._particles); });
    TypeRegistry::Record<SkillParticleFactory>("SkillParticleFactory")
        .Field("_particles", &SkillParticleFactory::_particles)
        .Check([](const SkillParticleFactory& factory) { CheckEntries(factory._particles); });
}

}  // namespace

// Can be called repeatedly and from several threads: call_once lets one caller do the work while
// the others wait for it to finish. If a registration throws, the flag stays unset and the next
// call starts again from the first line of the lambda.
void RegisterParticleTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The modules whose types the fields below draw on, such as pools and eases, are
        // registered before the effects themselves.
        Enums::RegisterSharedEnums();
        Tweening::RegisterTweenTypes();
        Tovu::PoolSystem::Pool::Register();
        Skills::RegisterSkillDataTypes();
        Sounds::RegisterSoundTypes();
        RegisterStrategies();
        RegisterFactories();
        RegisterEffect<BasicParticleObject>("BasicParticleObject").Check(CheckEffect);
        // Continues the builder from RegisterEffect. One check is enough, because
        // CheckDamageEffect calls CheckEffect itself.
        RegisterEffect<MeleeDamageParticleObject>("MeleeDamageParticleObject")
            .Field("DamageText", &MeleeDamageParticleObject::DamageText)
            .Field("DamageTextRandomRangeMax", &MeleeDamageParticleObject::DamageTextRandomRangeMax)
            .Field("DamageTextRandomRangeMin", &MeleeDamageParticleObject::DamageTextRandomRangeMin)
            .Check(CheckDamageEffect);
        RegisterManager<PlayerDamageParticleSystemManager>("PlayerDamageParticleSystemManager");
        RegisterManager<SkillParticleSystemManager>("SkillParticleSystemManager");
        TypeRegistry::Component<LevelUpParticleHandler>("LevelUpParticleHandler")
            .Field("_playerTransform", &LevelUpParticleHandler::_playerTransform)
            .Check([](const LevelUpParticleHandler& handler) {
                if (handler._playerTransform.IsEmpty()) throw FieldError::At("_playerTransform", "the level-up burst needs the player body");
            });
    });
}

}  // namespace Velmora::Particles
