// Announces every skill hit and effect to the front end. Fire arrows and the skills' messenger
// copies carry SkillDyingDataCleanup and AfterDyingCleanupData; once destroyed, their remains become
// - for a hit (isDamage): one PlayerParticleDamageTriggerEvent of the skill's limb type at
//   LastPosition, with the damage number one unit above it;
// - for an effect (the poison cloud's drop): one SkillParticleTriggerEvent falling from 3 units
//   above LastPosition to the ground under it, with the skill's level;
// and are then freed. OnSkillEffect is told of each one first, so a counter need not listen to the
// bus. Everything is gathered and the remains freed before the first listener or handler runs, so
// they may change the world as they like and nothing is announced twice. Runs after DestroySystem,
// in the frame of the destruction; no game-state test.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/enums/LimbType.h"
#include "game/enums/SkillParticleType.h"
#include "game/systems/damage/AfterSkillDamageModel.h"
#include "game/systems/damage/DestroySystem.h"

namespace Velmora::Systems {

class AfterSkillDamageSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // The limb type under which a skill's damage effect is shown; NONE for a kind that has none.
    static Enums::LimbType GetLimbType(Enums::SkillParticleType skillType);

    // Told once per skill hit or effect, in the order of the remains, before its bus event.
    Core::Event<AfterSkillDamageModel> OnSkillEffect;

private:
    void Announce(const AfterSkillDamageModel& model) const;

    Ecs::EntityQuery _remainsQuery;
    std::vector<AfterSkillDamageModel> _remains;  // reused from update to update
};

}  // namespace Velmora::Systems
