/*
 * Keeps running totals of a fight, fed by the events of two systems and by four event buses. Gold
 * and skill work count only while FightGoesOn() holds, and Restart clears the totals of one fight.
 * The subscriptions hold this object's address, so it must not move between constructor and
 * destructor, and the world must outlive it because the destructor still asks it for systems.
 */
#include "game/FightTally.h"

#include "game/core/EventBus.h"
#include "game/core/factories/XpDataResourceFactory.h"
#include "game/core/helpers/ConstHelper.h"
#include "game/systems/damage/AfterSkillDamageSystem.h"
#include "game/systems/damage/EnemyAfterDyingSystem.h"
#include "game/systems/damage/EnemyMeleeDamageSystem.h"
#include "game/systems/skills/DefenderProcessSystem.h"

namespace Velmora {

using namespace EventBuses;

FightTally::FightTally(Ecs::World& world)
    : _world(world), _experience(Factories::XpDataResourceFactory(Helpers::ConstHelper::PlayerXpContainerPath).Create()) {
    // A system the world does not have yet is passed over and not looked for again, so both
    // systems must exist before the tally is made for their events to be heard.
    if (auto* deaths = _world.GetExistingSystem<Systems::EnemyAfterDyingSystem>())
        deaths->OnEnemyDead.Add(Core::Delegate<void(Systems::AfterEnemyDyingModel)>::From<&FightTally::OnEnemyDead>(this));
    if (auto* effects = _world.GetExistingSystem<Systems::AfterSkillDamageSystem>())
        effects->OnSkillEffect.Add(Core::Delegate<void(Systems::AfterSkillDamageModel)>::From<&FightTally::OnSkillEffect>(this));
    // Each binding receives its handler before it is registered, so no event meets an empty
    // binding.
    _experienceBinding.Add(EventBinding<ExpCollectableEvent>::WithArgsHandler::From<&FightTally::OnExperience>(this));
    _goldBinding.Add(EventBinding<GoldCollectableEvent>::WithArgsHandler::From<&FightTally::OnGold>(this));
    _itemBinding.Add(EventBinding<ItemCollectableEvent>::WithArgsHandler::From<&FightTally::OnItem>(this));
    EventBus<ExpCollectableEvent>::Register(_experienceBinding);
    EventBus<GoldCollectableEvent>::Register(_goldBinding);
    _dyingBinding.Add(EventBinding<PlayerDyingEvent>::WithArgsHandler::From<&FightTally::OnPlayerDying>(this));
    EventBus<ItemCollectableEvent>::Register(_itemBinding);
    EventBus<PlayerDyingEvent>::Register(_dyingBinding);
}

FightTally::~FightTally() {
    EventBus<ExpCollectableEvent>::Deregister(_experienceBinding);
    EventBus<GoldCollectableEvent>::Deregister(_goldBinding);
    EventBus<ItemCollectableEvent>::Deregister(_itemBinding);
    EventBus<PlayerDyingEvent>::Deregister(_dyingBinding);
    // The systems are looked up again, so one that is gone by now is skipped. The delegates are
    // made anew from the same method and object as in the constructor; change the two places
    // together.
    if (auto* deaths = _world.GetExistingSystem<Systems::EnemyAfterDyingSystem>())
        deaths->OnEnemyDead.Remove(Core::Delegate<void(Systems::AfterEnemyDyingModel)>::From<&FightTally::OnEnemyDead>(this));
    if (auto* effects = _world.GetExistingSystem<Systems::AfterSkillDamageSystem>())
        effects->OnSkillEffect.Remove(Core::Delegate<void(Systems::AfterSkillDamageModel)>::From<&FightTally::OnSkillEffect>(this));
}

void FightTally::OnGold(GoldCollectableEvent event) {
    // Gold arriving after the fight is left out of both totals. Otherwise pickups worth 5 and 10
    // add 2 to _collected and 15 to _goldBanked.
    if (!FightGoesOn()) return;
    ++_collected;
    _goldBanked += event.GoldValue;
}

}  // namespace Velmora

namespace Velmora {

// _playerDeaths and _lastDeathPosition are left alone, so deaths add up across restarts.
void FightTally::Restart() {
    _killed = 0;
    _collected = 0;
    _goldBanked = 0;
    _skills = {};
    _playerDead = false;
}

void FightTally::OnPlayerDying(PlayerDyingEvent event) {
    ++_playerDeaths;
    _playerDead = true;
    _lastDeathPosition = event.LastPosition;
}

}  // namespace Velmora

namespace Velmora {

void FightTally::OnSkillEffect(Systems::AfterSkillDamageModel effect) {
    using Enums::SkillParticleType;
    if (!FightGoesOn()) return;
    // The conditions add 1 or 0 as numbers: an arrow told from (3, 0, 1) counts as a hit.
    switch (effect.SkillType) {
        // An arrow that ends its flight without a hit is told from (0, 0, 0).
        case SkillParticleType::FireArrow: _skills.ArrowHits += effect.LastPosition != float3(0.0f); break;
        // Only effects that are not damage count as clouds, so the damage a cloud deals adds
        // nothing.
        case SkillParticleType::Poison: _skills.Clouds += !effect.IsDamage; break;
        case SkillParticleType::Thunder: ++_skills.Strikes; break;
        case SkillParticleType::Guardian: ++_skills.GuardianHits; break;
        default: break;
    }
}

// Completes a copy of the event-fed counts with two totals that the systems keep themselves. Those
// are read at the time of the call and Restart does not reset them; without its system, a figure
// stays as it is in _skills.
FightTally::SkillWork FightTally::Skills() const {
    SkillWork work = _skills;
    if (const auto* melee = _world.GetExistingSystem<Systems::EnemyMeleeDamageSystem>()) work.ShieldAbsorbs = melee->AbsorbedHits;
    if (const auto* guards = _world.GetExistingSystem<Systems::DefenderProcessSystem>()) work.ShotsStopped = guards->DestroyedProjectiles();
    return work;
}

}  // namespace Velmora
