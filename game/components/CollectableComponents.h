// Collectables and the drop tables. Dead enemies drop copies of collectable templates: experience,
// gold and the special ones (bomb, heal, magnet). Three single table entities say which template a
// drop uses. A pick-up destroys the collectable; the cleanup components the drop added stay on its
// remains, from which the finishing systems raise the pick-up events.
//
// The tables keep the tier or kind as a plain integer (TypeIndex): an ExpCollectableType value for
// experience and gold, an UltiCollectableType value for the special table, so 0 is "no tier" in the
// first two and a bomb in the third.
#pragma once

#include <cstdint>

#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Components {

struct CollectableTag : Ecs::IComponentData {};
struct ExpCollectableTag : Ecs::IComponentData {};

struct ExpCollectableData : Ecs::IComponentData {
    int32_t Value = 0;
};

struct GoldCollectableTag : Ecs::IComponentData {};

struct GoldCollectableData : Ecs::IComponentData {
    int32_t Value = 0;
};

// Marks a collectable that flies to the player once within the player's reach; the reach itself
// is the player's, so InRange is carried but not read.
struct MoverCollectableRangeData : Ecs::IComponentData {
    float InRange = 0;
};

struct UltiBombTag : Ecs::IComponentData {};
// On for a collected bomb, which clears the common enemies.
struct ActiveUltiBombTag : Ecs::IComponentData, Ecs::IEnableableComponent {};
struct CollectableHealthTag : Ecs::IComponentData {};

// Health a heal collectable restores.
struct HealData : Ecs::IComponentData {
    int32_t Value = 0;
};

struct CollectableMagnetTag : Ecs::IComponentData {};

// On a collected heal: the health to restore.
struct HealCleanupData : Ecs::ICleanupComponentData {
    int32_t Value = 0;
};

// On a collected magnet; it carries nothing.
struct MagnetCleanupData : Ecs::ICleanupComponentData {};
struct ExpCollectableCleanupTag : Ecs::ICleanupComponentData {};
struct GoldCollectableCleanupTag : Ecs::ICleanupComponentData {};
struct AfterDyingUltiCleanupTag : Ecs::ICleanupComponentData {};

// Experience drop table: the template for enemies of tier TypeIndex.
struct ExpCollectableDataHolderBuffer : Ecs::IBufferElementData {
    Ecs::Entity ExpEntity;
    int32_t TypeIndex = 0;
    void VisitEntities(auto&& visit) { visit(ExpEntity); }
};

// Gold drop table: a gold template and its drop chance, in percent, for tier TypeIndex.
struct GoldCollectableDataHolderBuffer : Ecs::IBufferElementData {
    Ecs::Entity GoldEntity;
    int32_t TypeIndex = 0;
    float DropRate = 0;
    void VisitEntities(auto&& visit) { visit(GoldEntity); }
};

// Marks the gold table's entity, which also holds the generator for its draws.
struct GoldCollectableRandomTag : Ecs::IComponentData {};

// Special drop table: a kind, its template and its relative weight.
struct UltiCollectableBuffer : Ecs::IBufferElementData {
    int32_t TypeIndex = 0;
    Ecs::Entity Entity;
    float Probability = 0;
    void VisitEntities(auto&& visit) { visit(Entity); }
};

// Marks the special table's entity, which also holds the generator for its draws.
struct UltiCollectableDataHolderTag : Ecs::IComponentData {};

}  // namespace Velmora::Components
