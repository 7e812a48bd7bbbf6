// A small world for the damage skills: enemies, the player, messenger and arrow templates as the
// designer's files bake them, and skill entities unlocked, in play and filled as the skills' update
// systems leave them after a pick.
#pragma once

#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace Velmora::Tests {

class SkillDamageWorld {
public:
    Ecs::EntityManager& Manager() { return world.Manager(); }

    Ecs::Entity Player() { return Manager().CreateEntity<Components::PlayerTag, Components::TargetTag>(); }
    Ecs::Entity Enemy(float3 position, bool inRange = true) {
        using namespace Components;
        const Ecs::Entity e = Manager().CreateEntity<EnemyTag, Ecs::LocalTransform, InRangeTag, TakeDamageBuffer>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        world.SetEnabled<InRangeTag>(e, inRange);
        return e;
    }
    // A messenger copy keeps its DestroyTag on and is gone in the frame it is made.
    Ecs::Entity MessengerTemplate() {
        return Manager().CreateEntity<Ecs::TemplateTag, Components::DestroyTag, Ecs::LocalTransform>();
    }
    // As Projectiles/FireArrow bakes: a direct player projectile, every enableable tag on.
    Ecs::Entity ArrowTemplate() {
        using namespace Components;
        const Ecs::Entity e = Manager().CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, ProjectileTag, ProjectileDamageData,
                                                     PlayerProjectileTag, DestroyTag, PlayStateTag, PauseStateTag>();
        Manager().AddComponentData(e, MoveData{{}, 10.0f});
        Manager().AddComponent<DirectProjectileTag>(e);
        Manager().AddComponentData(e, LifeTimeData{{}, 0.0f, 2.0f});
        return e;
    }
    // An attacking skill entity after its pick: unlocked, in play, its period and damage written.
    template <class Kind>
    Ecs::Entity Skill(float period, int32_t damage, uint32_t seed = 2463534242u) {
        using namespace Components;
        const Ecs::Entity e = Manager().CreateEntity<SkillTag, AttackerSkillTag, Kind, UnlockedSkillTag, PlayStateTag,
                                                     PauseStateTag, DamageData, DamageTimeData, Ecs::LocalTransform>();
        Manager().AddComponentData(e, RandomData{{}, RandomGenerator{seed}});
        world.SetEnabled<PauseStateTag>(e, false);
        Manager().SetComponentData(e, DamageData{{}, damage, damage});
        DamageTimeData time;
        time.MinTime = time.MaxTime = period;
        Manager().SetComponentData(e, time);
        return e;
    }
    void Pause(Ecs::Entity e, bool paused) {
        world.SetEnabled<Components::PauseStateTag>(e, paused);
        world.SetEnabled<Components::PlayStateTag>(e, !paused);
    }
    float Timer(Ecs::Entity e) { return world.Get<Components::DamageTimeData>(e).CurrentAttackTime; }

    std::vector<float> Hits(Ecs::Entity enemy) {
        std::vector<float> hits;
        for (const Components::TakeDamageBuffer& hit : Manager().GetBuffer<Components::TakeDamageBuffer>(enemy))
            hits.push_back(hit.DamageValue);
        return hits;
    }
    // Live (not yet destroyed) entities reporting a skill hit or effect.
    std::vector<Ecs::Entity> Reporters() {
        return Manager()
            .CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Components::SkillDyingDataCleanup, Ecs::LocalTransform>())
            .ToEntityArray();
    }

    SystemTestWorld world;
};

}  // namespace Velmora::Tests
