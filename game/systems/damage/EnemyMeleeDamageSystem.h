// Melee enemies hurting the target. Every melee enemy in its attack state (and in play) turns
// towards the target and counts its attack timer up; when it reaches RandomAttackTime the timer
// restarts, the next interval and the hit's damage are drawn from the enemy's generator, and the
// hit is appended to the target's TakeDamageBuffer, unless the shield takes it. The enemy state
// changer decides who attacks (and restarts the timer of an enemy out of reach), so it runs first.
//
// The shield (the one ShieldSkillTag entity) takes part only while it is unlocked and up: each hit
// that reaches it is counted, and the hit that brings the count to MaxProtectCount is absorbed and
// breaks it (ShieldRecoverySystem brings it back). The draws happen for an absorbed hit too.
//
// The enemies run as one job, in chunk order, because every hit may count on the one shield: the
// first enemy processed meets the shield first. Without a shield entity or a target nothing runs.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/EnemyAim.h"
#include "game/systems/state/EnemyStateChangerSystem.h"

namespace Velmora::Systems {

struct EnemyMeleeDamageJob {
    Ecs::Entity ShieldEntity;
    Ecs::ComponentLookup<Components::ShieldSkillData> ShieldSkillDataLookup;
    Ecs::ComponentLookup<Components::UnlockedSkillTag> UnlockSkillTagLookup;
    Ecs::Entity TargetEntity;
    float DeltaTime = 0.0f;
    float3 Target{0.0f};
    Ecs::EntityCommandBuffer* Ecb = nullptr;
    int64_t* AbsorbedHits = nullptr;  // counts the hits the shield took, for the fight's report

    void operator()(Ecs::LocalTransform& transform, const Components::DamageData& damage,
                    Components::DamageTimeData& time, Components::RandomData& random) const {
        Rotation(transform, Target);
        time.CurrentAttackTime += DeltaTime;
        if (time.CurrentAttackTime < time.RandomAttackTime) return;
        time.CurrentAttackTime = 0.0f;
        time.RandomAttackTime = random.Random.NextFloat(time.MinTime, time.MaxTime);
        const int32_t hit = random.Random.NextInt(damage.MinDamage, damage.MaxDamage);
        if (ShieldAbsorbs()) {
            if (AbsorbedHits) ++*AbsorbedHits;
            return;
        }
        Ecb->AppendToBuffer(TargetEntity, Components::TakeDamageBuffer{{}, float(hit)});
    }

    void Rotation(Ecs::LocalTransform& transform, const float3& position) const {
        transform.Rotation = EnemyAim::TurnTowards(transform, position, DeltaTime);
    }

    // Counts the hit on an unlocked, raised shield; true when this hit breaks it.
    bool ShieldAbsorbs() const {
        // A shield entity baked without the skill's lock tag counts as locked rather than failing.
        if (!UnlockSkillTagLookup.HasComponent(ShieldEntity) || !UnlockSkillTagLookup.IsComponentEnabled(ShieldEntity))
            return false;
        Components::ShieldSkillData& shield = ShieldSkillDataLookup[ShieldEntity];
        if (!shield.IsActive) return false;
        ++shield.CurrentProtectCount;
        if (shield.CurrentProtectCount < shield.MaxProtectCount) return false;
        shield.CurrentProtectCount = 0;
        shield.CurrentLifeTime = 0.0f;
        shield.IsActive = false;
        return true;
    }
};

struct EnemyMeleeDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<EnemyStateChangerSystem>;

    // The shield lookups, made once and refreshed at the start of each update.
    struct ShieldDataHandler {
        Ecs::ComponentLookup<Components::ShieldSkillData> ShieldSkillDataLookup;
        Ecs::ComponentLookup<Components::ShieldSkillTag> ShieldSkillTagLookup;
        Ecs::ComponentLookup<Components::UnlockedSkillTag> UnlockSkillTagLookup;

        ShieldDataHandler() = default;
        explicit ShieldDataHandler(Ecs::SystemState& state);
        void Update(Ecs::SystemState& state);
    };

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    ShieldDataHandler Handler;
    int64_t AbsorbedHits = 0;  // since the world began
    Ecs::EntityQuery TargetQuery;
    Ecs::EntityQuery ShieldQuery;
    Ecs::EntityQuery MeleeEnemyQuery;
};

}  // namespace Velmora::Systems
