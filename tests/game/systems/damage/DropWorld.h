// A small fight for the drop and pick-up tests: a player, collectable templates, the three drop
// tables with generators set to chosen states, and enemies alive or already destroyed (remains).
// Positions tell the entities apart: an enemy at x = i drops at x = i.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/enums/SkillParticleType.h"
#include "game/enums/UltiCollectableType.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace Velmora::Tests {

class DropWorld {
public:
    using Entity = Ecs::Entity;

    // The state whose integer draw in [0, 100) is `draw`.
    static uint32_t StateDrawing(int draw) { return uint32_t((uint64_t(draw) << 32) / 100 + (draw > 0 ? 1 : 0)); }
    // A state stuck at 0: every integer draw is 0 and every float draw 0, so every chance passes.
    static constexpr uint32_t AlwaysPasses = 0;

    Ecs::EntityManager& Manager() { return world.Manager(); }

    Entity Player(float3 position = float3(0.0f)) {
        const Entity e = Manager().CreateEntity<Components::PlayerTag, Ecs::LocalTransform, Components::DestroyTag,
                                                Components::HealthData>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        Manager().SetComponentData(e, Components::HealthData{{}, 100.0f, 100.0f});
        world.SetEnabled<Components::DestroyTag>(e, false);
        return e;
    }

    // A collectable template as the bakers make one: everything on, able to fly.
    template <class... Kind>
    Entity Template() {
        using namespace Components;
        const Entity e = Manager().CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, CollectableTag, DestroyTag, MoveStateTag,
                                                MoveData, MoverCollectableRangeData, PlayStateTag, PauseStateTag, Kind...>();
        Manager().SetComponentData(e, MoveData{{}, 10.0f});
        return e;
    }
    Entity ExpTemplate(int32_t value) {
        const Entity e = Template<Components::ExpCollectableTag, Components::ExpCollectableData>();
        Manager().SetComponentData(e, Components::ExpCollectableData{{}, value});
        return e;
    }
    Entity GoldTemplate(int32_t value) {
        const Entity e = Template<Components::GoldCollectableTag, Components::GoldCollectableData>();
        Manager().SetComponentData(e, Components::GoldCollectableData{{}, value});
        return e;
    }
    Entity BombTemplate() { return Template<Components::UltiBombTag, Components::ActiveUltiBombTag>(); }
    Entity HealTemplate() {
        const Entity e = Template<Components::CollectableHealthTag, Components::HealData>();
        Manager().SetComponentData(e, Components::HealData{{}, 90});
        return e;
    }
    Entity MagnetTemplate() { return Template<Components::CollectableMagnetTag>(); }

    Entity ExpTable(const std::vector<Components::ExpCollectableDataHolderBuffer>& rows) {
        const Entity e = Manager().CreateEntity();
        auto buffer = Manager().AddBuffer<Components::ExpCollectableDataHolderBuffer>(e);
        for (const auto& row : rows) buffer.Add(row);
        return e;
    }
    Entity GoldTable(const std::vector<Components::GoldCollectableDataHolderBuffer>& rows, uint32_t state) {
        const Entity e = Manager().CreateEntity<Components::GoldCollectableRandomTag, Components::RandomData>();
        Manager().SetComponentData(e, Components::RandomData{{}, {state}});
        auto buffer = Manager().AddBuffer<Components::GoldCollectableDataHolderBuffer>(e);
        for (const auto& row : rows) buffer.Add(row);
        return e;
    }
    Entity SpecialTable(const std::vector<Components::UltiCollectableBuffer>& rows, uint32_t state) {
        const Entity e = Manager().CreateEntity<Components::UltiCollectableDataHolderTag, Components::RandomData>();
        Manager().SetComponentData(e, Components::RandomData{{}, {state}});
        auto buffer = Manager().AddBuffer<Components::UltiCollectableBuffer>(e);
        for (const auto& row : rows) buffer.Add(row);
        return e;
    }
    uint32_t StateOf(Entity table) { return world.Get<Components::RandomData>(table).Random.State; }

    // What DestroySystem leaves of an enemy of this tier.
    Entity DeadEnemy(float3 position, int32_t tier,
                     Enums::SkillParticleType kind = Enums::SkillParticleType::Dying) {
        const Entity e =
            Manager().CreateEntity<Components::EnemyTag, Ecs::LocalTransform, Components::AfterDyingCleanupData, Components::EnemyTagCleanupData>();
        Manager().SetComponentData(e, Components::AfterDyingCleanupData{{}, position, tier});
        Manager().SetComponentData(e, Components::EnemyTagCleanupData{{}, kind});
        Manager().DestroyEntity(e);
        return e;
    }
    Entity LiveEnemy(float3 position, int32_t tier, bool common = true) {
        using namespace Components;
        const Entity e = Manager().CreateEntity<EnemyTag, Ecs::LocalTransform, DestroyTag, AfterDyingCleanupData, EnemyTagCleanupData>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        Manager().SetComponentData(e, AfterDyingCleanupData{{}, position, tier});
        Manager().SetComponentData(e, EnemyTagCleanupData{{}, Enums::SkillParticleType::DyingCrabs});
        world.SetEnabled<DestroyTag>(e, false);
        if (common) Manager().AddComponent<CommonEnemyTag>(e);
        return e;
    }

    // A copy of `templ` lying at `position` as the enemy drop leaves it, with the cleanup tag that
    // decides what announces it and the record it is dropped with.
    template <class Cleanup>
    Entity Dropped(Entity templ, float3 position, Components::AfterDyingCleanupData record = {}) {
        const Entity e = Manager().Instantiate(templ);
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        world.SetEnabled<Components::DestroyTag>(e, false);
        world.SetEnabled<Components::MoveStateTag>(e, false);
        if (Manager().HasComponent<Components::ActiveUltiBombTag>(e)) world.SetEnabled<Components::ActiveUltiBombTag>(e, false);
        Manager().AddComponentData(e, record);
        Manager().AddComponent<Cleanup>(e);
        return e;
    }
    Entity DroppedSpecial(Entity templ, float3 position, int32_t kind) {
        return Dropped<Components::AfterDyingUltiCleanupTag>(templ, position, Components::AfterDyingCleanupData{{}, position, kind});
    }

    // Live copies carrying `T`, in iteration order.
    template <class T>
    std::vector<Entity> Live() {
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<T, Ecs::LocalTransform>()).ToEntityArray();
    }
    float3 PositionOf(Entity e) { return world.Get<Ecs::LocalTransform>(e).Position; }

    SystemTestWorld world;
};

}  // namespace Velmora::Tests
