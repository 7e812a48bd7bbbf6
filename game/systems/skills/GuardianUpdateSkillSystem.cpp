/*
 * Replaces the current guardian with a fresh copy of the picked level's template. A pick stays
 * pending until the world has one usable spawner; then the old guardians' removal, the new one's
 * creation and its setup are recorded in one command buffer and played back together. Until that
 * moment the old guardian stays in the world.
 */
#include "game/systems/skills/GuardianUpdateSkillSystem.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

namespace {

// The template of `level`, or the last one when the designer data stops short of it. The level is
// compared as the float it came as, so no value of it converts out of range.
Ecs::Entity TemplateOf(Ecs::DynamicBuffer<GuardianSpawnerBuffer> templates, float level) {
    const int32_t last = templates.Length() - 1;
    // Written as a negation so that NaN, which fails every comparison, also takes the first
    // template. The buffer must not be empty, which OnUpdate checks before calling.
    if (!(level >= 0.0f)) return templates[0].Entity;
    // With 3 templates, a level of 2.9 passes this test and is cut to index 2, while 3.0 is
    // reported and gets index 2 as the fallback.
    if (level >= float(last + 1)) {
        Log::Error("GuardianUpdateSkillSystem: the guardian spawner's GuardianSpawnerBuffer has {} templates, none for "
                   "level {}; the last one is used",
                   templates.Length(), level);
        return templates[last].Entity;
    }
    return templates[static_cast<int32_t>(level)].Entity;
}

}  // namespace

void GuardianUpdateSkillSystem::OnCreate(Ecs::SystemState& state) {
    _guardianQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<GuardianSkillTag>());
    _spawnerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<GuardianSpawnerBuffer>());
    state.RequireForUpdate<PlayerTag>();
}

void GuardianUpdateSkillSystem::SetData(const ThreeValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void GuardianUpdateSkillSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isChanged) return;
    Ecs::EntityManager& manager = state.EntityManager();
    const int spawners = _spawnerQuery.CalculateEntityCount();
    // The count is tested first because the singleton may only be fetched when there is exactly
    // one spawner.
    const bool usable =
        spawners == 1 && manager.GetBuffer<GuardianSpawnerBuffer>(_spawnerQuery.GetSingletonEntity()).Length() > 0;
    _missingSpawner.Set(!usable, [&] {
        return "GuardianUpdateSkillSystem: the guardian pick waits for exactly one guardian spawner "
               "(GuardianSpawnerBuffer) with at least one template; the world has " +
               std::to_string(spawners) + " spawners" + (spawners == 1 ? ", with no template" : "");
    });
    // The flag is still set here, so the pick is tried again at the next update.
    if (!usable) return;

    Ecs::EntityCommandBuffer ecb;
    // The query runs before the new guardian exists, so only earlier ones are marked for removal.
    _guardianQuery.ForEach([&ecb](Ecs::Entity guardian) { ecb.DestroyEntity(guardian); });

    const Ecs::Entity source =
        TemplateOf(manager.GetBuffer<GuardianSpawnerBuffer>(_spawnerQuery.GetSingletonEntity()), _model.SkillLevel);
    // The copy comes into being at playback, so everything below must address it through this same
    // buffer.
    const Ecs::Entity guardian = ecb.Instantiate(source);
    ecb.SetComponentEnabled<UnlockedSkillTag>(guardian, true);
    ecb.SetComponentEnabled<PauseStateTag>(guardian, false);
    SkillFollowData follow;
    follow.YPosition = 0.0f;
    ecb.SetComponent(guardian, follow);
    const auto damage = static_cast<int32_t>(_model.DamageValue);
    DamageData damageData;
    damageData.MinDamage = damage;
    damageData.MaxDamage = damage;
    ecb.SetComponent(guardian, damageData);
    DamageTimeData timeData;
    // The clock starts at zero and all three interval fields get the same value, so with a
    // TimeValue of 1.5 no field keeps a timing from the template.
    timeData.CurrentAttackTime = 0;
    timeData.RandomAttackTime = _model.TimeValue;
    timeData.MaxTime = _model.TimeValue;
    timeData.MinTime = _model.TimeValue;
    ecb.SetComponent(guardian, timeData);
    GuardianPropertieData properties;
    properties.Range = _model.RangeValue;
    ecb.SetComponent(guardian, properties);

    // Cleared only on this path, after the whole replacement has been recorded.
    _isChanged = false;
    ecb.Playback(manager);
}

}  // namespace Velmora::Systems
