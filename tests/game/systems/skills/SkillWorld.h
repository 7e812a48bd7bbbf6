// A small fight for the skill tests: a player, attacker limbs, and skill entities made as the
// bakers make them and as the first initialization phase leaves them: locked, their data zero, in
// play. Templates carry TemplateTag, as baked ones do.
#pragma once

#include <cstdint>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace Velmora::Tests {

// Each builder creates an entity through Manager() and then writes just the values a test depends
// on. CreateEntity leaves enableable tags switched on, so a builder has to switch off the tags
// that should start off.
class SkillWorld {
public:
    using Entity = Ecs::Entity;

    Ecs::EntityManager& Manager() { return world.Manager(); }

    // Values are matched to fields by position, so reordering the fields of HealthData or
    // PlayerCollectibleComponent changes what this player starts with.
    Entity Player(float3 position = float3(0.0f)) {
        const Entity e = Manager().CreateEntity<Components::PlayerTag, Ecs::LocalTransform, Components::HealthData,
                                                Components::PlayerCollectibleComponent>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        Manager().SetComponentData(e, Components::HealthData{{}, 100.0f, 100.0f});
        Manager().SetComponentData(e, Components::PlayerCollectibleComponent{{}, 2.0f});
        return e;
    }

    // Extra components join the archetype at creation and keep their initial values; the
    // enableable ones among them start switched on.
    template <class... Extra>
    Entity Limb(int32_t minDamage, int32_t maxDamage) {
        const Entity e = Manager().CreateEntity<Components::AttackerLimbTag, Components::DamageData, Extra...>();
        Manager().SetComponentData(e, Components::DamageData{{}, minDamage, maxDamage});
        return e;
    }

    // A skill entity: SkillTag and the state tags, locked and in play, plus the kind's components.
    template <class... Kind>
    Entity Skill() {
        using namespace Components;
        const Entity e = Manager().CreateEntity<SkillTag, UnlockedSkillTag, PlayStateTag, PauseStateTag, Kind...>();
        InPlay(e);
        // A test that wants the skill unlocked has to enable this tag itself.
        world.SetEnabled<UnlockedSkillTag>(e, false);
        return e;
    }

    // Play and pause are two independent switches, so both are written together; changing one
    // alone could leave a skill with both on or both off.
    void InPlay(Entity e) {
        world.SetEnabled<Components::PlayStateTag>(e, true);
        world.SetEnabled<Components::PauseStateTag>(e, false);
    }
    void Paused(Entity e) {
        world.SetEnabled<Components::PlayStateTag>(e, false);
        world.SetEnabled<Components::PauseStateTag>(e, true);
    }

    Entity DefenderSkill(Entity guardTemplate) {
        using namespace Components;
        const Entity e = Skill<DefenceSkillTag, DefenderSkillTag, DefenderSkillData, DefenderSpawnData, SkillFollowData>();
        Manager().SetComponentData(e, DefenderSpawnData{{}, guardTemplate});
        Manager().SetComponentData(e, SkillFollowData{{}, -100.0f});
        return e;
    }
    // TemplateTag keeps this entity out of ordinary queries, so a test counting DefenderTag
    // entities sees the live guards and not the template.
    Entity GuardTemplate() {
        return Manager().CreateEntity<Ecs::TemplateTag, Components::DefenderTag, Ecs::LocalTransform>();
    }
    // A guard that is already live: the template's components without TemplateTag, placed by the
    // test.
    Entity Guard(float3 position) {
        const Entity e = Manager().CreateEntity<Components::DefenderTag, Ecs::LocalTransform>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        return e;
    }
    Entity EnemyProjectile(float3 position) {
        const Entity e = Manager().CreateEntity<Components::EnemyProjectileTag, Ecs::LocalTransform, Components::DestroyTag>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        // The tag starts off so that a test can tell whether a system marked the projectile for
        // destruction.
        world.SetEnabled<Components::DestroyTag>(e, false);
        return e;
    }

    SystemTestWorld world;
};

}  // namespace Velmora::Tests
