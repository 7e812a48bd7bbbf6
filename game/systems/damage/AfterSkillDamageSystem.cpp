/*
 * Converts skill remains into AfterSkillDamageModel records, frees the remains, then passes the
 * records one by one to Announce. Announce picks the bus event by IsDamage, and GetLimbType
 * translates the skill kind for the hit branch alone. The playback has to finish before the first
 * Announce, because listeners may alter the world.
 */
#include "game/systems/damage/AfterSkillDamageSystem.h"

#include <memory>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"
#include "game/core/EventBus.h"
#include "game/events/PlayerParticleDamageTriggerEvent.h"
#include "game/events/SkillParticleTriggerEvent.h"

namespace Velmora::Systems {

using namespace Components;
using Enums::LimbType;
using Enums::SkillParticleType;
using EventBuses::PlayerParticleDamageTriggerEvent;
using EventBuses::SkillParticleTriggerEvent;

LimbType AfterSkillDamageSystem::GetLimbType(SkillParticleType skillType) {
    switch (skillType) {
        case SkillParticleType::Thunder: return LimbType::Thunder;
        case SkillParticleType::Poison: return LimbType::Poison;
        case SkillParticleType::FireArrow: return LimbType::FireArrow;
        case SkillParticleType::Guardian: return LimbType::Guardian;
        // A skill kind without a case of its own ends here, so a new kind that deals damage needs
        // a case above or its hits are announced as NONE.
        default: return LimbType::NONE;
    }
}

void AfterSkillDamageSystem::OnCreate(Ecs::SystemState& state) {
    _remainsQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                             .WithAll<AfterDyingCleanupData, SkillDyingDataCleanup>()
                                             .WithAbsent<Ecs::LocalTransform>());
}

void AfterSkillDamageSystem::OnUpdate(Ecs::SystemState& state) {
    if (_remainsQuery.IsEmpty()) return;
    Ecs::EntityCommandBuffer ecb;
    _remains.clear();
    _remainsQuery.ForEach(
        [&](Ecs::Entity remains, const AfterDyingCleanupData& afterDying, const SkillDyingDataCleanup& skill) {
            // The model holds copies of the values, so it stays usable after the playback has
            // removed the components they were read from.
            _remains.push_back(
                AfterSkillDamageModel{skill.SkillType, skill.Level, skill.Damage, skill.isDamage, afterDying.LastPosition});
            ecb.RemoveComponent<AfterDyingCleanupData>(remains);
            ecb.RemoveComponent<SkillDyingDataCleanup>(remains);
        });
    ecb.Playback(state.EntityManager());

    for (const AfterSkillDamageModel& model : _remains) Announce(model);
}

void AfterSkillDamageSystem::Announce(const AfterSkillDamageModel& model) const {
    OnSkillEffect.Invoke(model);
    const float3& at = model.LastPosition;
    if (model.IsDamage) {
        EventBuses::EventBus<PlayerParticleDamageTriggerEvent>::Raise(PlayerParticleDamageTriggerEvent(
            GetLimbType(model.SkillType), at, float3(0.0f, 1.0f, 0.0f), Math::Identity(), false, at, model.Damage));
        return;
    }
    // Effect only: with LastPosition (2, 1, 5) the particle starts at (2, 4, 5) and ends at (2, 0,
    // 5). The start height follows LastPosition, while the end height is fixed at 0.
    EventBuses::EventBus<SkillParticleTriggerEvent>::Raise(std::make_shared<SkillParticleTriggerEvent>(
        model.SkillType, at + float3(0.0f, 3.0f, 0.0f), Math::Identity(), float3(at.x, 0.0f, at.z), model.Level));
}

}  // namespace Velmora::Systems
