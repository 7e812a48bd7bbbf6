// EnemyAfterDyingSystem: what follows an enemy's removal, whatever removed it (damage, a bomb, the
// fight's teardown). For each destroyed enemy (its remains: AfterDyingCleanupData and
// EnemyTagCleanupData, no local transform) it drops
//   - 5 times in 100 a special collectable, chosen by weight from the special table;
//   - the experience collectable of the enemy's tier (the first row of that tier), if any;
//   - at most one gold collectable: the rows of the tier are tried in order, each with its own
//     draw d in [0, 100), and the first with d <= DropRate drops;
// then frees the remains, tells OnEnemyDead and raises the enemy's death effect
// (SkillParticleTriggerEvent). Drops appear 1.5 above the enemy's last position (gold 1 above), at
// rest and alive. The draws come from the generators on the gold table's and the special table's
// entities, which run on from frame to frame, so a fixed seed gives the same drops every time.
//
// Once the fight is over (no player entity left) the enemies the teardown removes drop nothing, so
// no collectable outlives the fight; they still show their death effect. Without exactly one
// experience and one gold table the enemies wait; a missing gold generator or special table skips
// only those drops. Each of these is logged once, when it starts, not every frame.
//
// Listeners and bus handlers are told after the frame's drops and removals are played back, so
// they may change the world as they like.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/enums/SkillParticleType.h"
#include "game/systems/damage/AfterEnemyDyingModel.h"
#include "game/systems/damage/DestroySystem.h"

namespace Velmora::Systems {

class EnemyAfterDyingSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    static constexpr int32_t SpecialDropChance = 5;  // in 100

    void OnCreate(Ecs::SystemState& state) override;
    void OnUpdate(Ecs::SystemState& state) override;

    // Told once per destroyed enemy, with its last position.
    Core::Event<AfterEnemyDyingModel> OnEnemyDead;

    // A pick by weight: the first row whose running share of the total weight reaches a draw in
    // [0, 1), in single precision; 0 when none does (weights that are all 0, say). One draw.
    static int32_t GetRandomIndex(std::span<const Components::UltiCollectableBuffer> entitiesBuffers,
                                  Components::RandomData& randomData);

private:
    struct DestroyedEnemy {
        Ecs::Entity Enemy;
        float3 LastPosition;
        int32_t Value;
        Enums::SkillParticleType ParticleType;
    };
    // A generator read from its table's entity for this update and stored back after it.
    struct Generator {
        Ecs::Entity Holder;
        Components::RandomData Random;
    };
    // A problem with the designer data, logged when it begins and again only after it has ended.
    struct Report {
        bool Active = false;
        // `message` is only asked for when the problem begins.
        template <class Message>
        void Set(bool problem, Message&& message);
    };

    void Gather();
    bool ReadTables(Ecs::EntityManager& manager);
    void StoreGenerators(Ecs::EntityManager& manager) const;
    void Notify() const;

    void CreatingUltiCollectable(Ecs::EntityCommandBuffer& entityCommandBuffer, const float3& afterDyingLastPosition);
    void CreatingExpCollectable(std::span<const Components::ExpCollectableDataHolderBuffer> expCollectableDataHolderBuffers,
                                Ecs::EntityCommandBuffer& entityCommandBuffer, int32_t value, const float3& lastPosition) const;
    void CreateGoldCollectable(std::span<const Components::GoldCollectableDataHolderBuffer> goldCollectableDataHolderBuffers,
                               int32_t value, Ecs::EntityCommandBuffer& entityCommandBuffer, const float3& lastPosition,
                               Components::RandomData& goldRandomData) const;
    // The copy of a template at `position`, at rest and alive: its tags switched off where the
    // template has them.
    Ecs::Entity Drop(Ecs::EntityCommandBuffer& ecb, Ecs::Entity collectable, const float3& position) const;

    Ecs::EntityManager* _manager = nullptr;
    Ecs::EntityQuery _destroyedEnemyQuery;
    Ecs::EntityQuery _expTableQuery;
    Ecs::EntityQuery _goldTableQuery;
    Ecs::EntityQuery _goldGeneratorQuery;
    Ecs::EntityQuery _specialTableQuery;
    Ecs::EntityQuery _playerQuery;

    // Reused from update to update, so a steady fight allocates nothing here.
    std::vector<DestroyedEnemy> _destroyed;
    std::vector<Components::ExpCollectableDataHolderBuffer> _expRows;
    std::vector<Components::GoldCollectableDataHolderBuffer> _goldRows;
    std::vector<Components::UltiCollectableBuffer> _specialRows;
    Generator _goldGenerator;
    Generator _specialGenerator;
    bool _hasGoldGenerator = false;
    bool _hasSpecialTable = false;

    Report _missingTables;
    Report _missingGoldGenerator;
    Report _missingSpecialTable;
    Report _emptySpecialTable;
};

}  // namespace Velmora::Systems
