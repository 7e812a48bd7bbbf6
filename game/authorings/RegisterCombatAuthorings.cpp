/*
 * Registers the combat, player and enemy authorings in two tables: TypeRegistry gets each type's
 * name, fields and allowed ranges, and BakerRegistry pairs the type with the baker that turns it
 * into entity data. Shared enums go in first, then the types, then the bakers. A component
 * authoring has an entry in both tables, while EnemySpawnData, a plain record, has a type entry
 * and no baker. The melee and range damage dealers go through one helper, since their fields and
 * rules are the same.
 */
#include "game/GameTypes.h"

#include <string>

#include "engine/scene/BakerRegistry.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"
#include "game/authorings/AfterDyingAuthoring.h"
#include "game/authorings/CommonEnemyAuthoring.h"
#include "game/authorings/DamageableAuthoring.h"
#include "game/authorings/DyingSpawnerAuthoring.h"
#include "game/authorings/EnemyAuthoring.h"
#include "game/authorings/EnemySpawnData.h"
#include "game/authorings/EnemySpawnerAuthoring.h"
#include "game/authorings/MeleeDamageAuthoring.h"
#include "game/authorings/ModelAuthoring.h"
#include "game/authorings/MyGpuAnimatorAuthoring.h"
#include "game/authorings/PlayerAuthoring.h"
#include "game/authorings/PlayerCollectibleAuthoring.h"
#include "game/authorings/RangeDamageAuthoring.h"
#include "game/authorings/SkillDyingEntitySpawnerAuthoring.h"
#include "game/authorings/SpawnAndDestroyAllAuthoring.h"
#include "game/authorings/TargetAuthoring.h"
#include "game/enums/SharedEnums.h"

namespace Velmora {

namespace {

using namespace Authorings;
using Scenes::BakerRegistry;
using Scenes::FieldRange;
using Scenes::TypeRegistry;

// Fits any authoring with the five members named below; the melee and range types get them from
// DamageDealerAuthoring. A field's range judges that field alone, so the rule that a minimum must
// not pass its maximum sits in the Check step.
template <class TAuthoring>
void RegisterDamageDealer(const char* name) {
    TypeRegistry::Component<TAuthoring>(name)
        .Field("MaxDamage", &TAuthoring::MaxDamage, FieldRange::AtLeast(0))
        .Field("MinDamage", &TAuthoring::MinDamage, FieldRange::AtLeast(0))
        .Field("MinDamageTime", &TAuthoring::MinDamageTime, FieldRange::AtLeast(0))
        .Field("MaxDamageTime", &TAuthoring::MaxDamageTime, FieldRange::AtLeast(0))
        .Field("AttackRange", &TAuthoring::AttackRange, FieldRange::AtLeast(0))
        .Check([](const TAuthoring& dealer) {
            // Equal values pass: 5 and 5 are accepted, while a minimum of 6 with a maximum of 5 is
            // refused. The error is reported on the maximum, though the minimum may be the one
            // mistyped.
            if (dealer.MinDamage > dealer.MaxDamage)
                throw Scenes::FieldError::At("MaxDamage", "MaxDamage " + std::to_string(dealer.MaxDamage) + " is below MinDamage " +
                                                              std::to_string(dealer.MinDamage));
            // Reached only when the damage pair is in order, so with both pairs reversed the
            // damage error is the one reported.
            if (dealer.MinDamageTime > dealer.MaxDamageTime)
                throw Scenes::FieldError::At("MaxDamageTime", "MaxDamageTime " + FieldRange::Number(dealer.MaxDamageTime) +
                                                                  " is below MinDamageTime " + FieldRange::Number(dealer.MinDamageTime));
        });
}

}  // namespace

void RegisterCombatAuthorings() {
    // Runs ahead of the field registrations, so the shared enums are known before any type that
    // uses one.
    Enums::RegisterSharedEnums();

    // Above leaves its bound out and AtLeast takes it in: a MaxHealth of 0 is refused, while a
    // SpeedFactor or AttackRange of 0 is accepted.
    TypeRegistry::Component<DamageableAuthoring>("DamageableAuthoring")
        .Field("MaxHealth", &DamageableAuthoring::MaxHealth, FieldRange::Above(0));
    RegisterDamageDealer<MeleeDamageAuthoring>("MeleeDamageAuthoring");
    RegisterDamageDealer<RangeDamageAuthoring>("RangeDamageAuthoring");
    TypeRegistry::Component<MyGpuAnimatorAuthoring>("MyGpuAnimatorAuthoring")
        .Field("SpeedFactor", &MyGpuAnimatorAuthoring::SpeedFactor, FieldRange::AtLeast(0));
    TypeRegistry::Component<TargetAuthoring>("TargetAuthoring");
    TypeRegistry::Component<ModelAuthoring>("ModelAuthoring");
    TypeRegistry::Component<AfterDyingAuthoring>("AfterDyingAuthoring");
    TypeRegistry::Component<DyingSpawnerAuthoring>("DyingSpawnerAuthoring")
        .Field("Template", &DyingSpawnerAuthoring::Template);
    TypeRegistry::Component<SkillDyingEntitySpawnerAuthoring>("SkillDyingEntitySpawnerAuthoring")
        .Field("Template", &SkillDyingEntitySpawnerAuthoring::Template);

    TypeRegistry::Component<PlayerAuthoring>("PlayerAuthoring");
    TypeRegistry::Component<PlayerCollectibleAuthoring>("PlayerCollectibleAuthoring")
        .Field("CollectibleRange", &PlayerCollectibleAuthoring::CollectibleRange, FieldRange::AtLeast(0));
    TypeRegistry::Component<EnemyAuthoring>("EnemyAuthoring").Field("Offset", &EnemyAuthoring::Offset);
    TypeRegistry::Component<CommonEnemyAuthoring>("CommonEnemyAuthoring");
    // Probability has a lower bound only, so values over 1 or over 100 pass. DisableId takes -1
    // besides the range starting at 0, so -1 passes and -2 is refused.
    TypeRegistry::Record<EnemySpawnData>("EnemySpawnData")
        .Field("Id", &EnemySpawnData::Id)
        .Field("Template", &EnemySpawnData::Template)
        .Field("Probability", &EnemySpawnData::Probability, FieldRange::AtLeast(0))
        .Field("CanSpawn", &EnemySpawnData::CanSpawn)
        .Field("ExpCollectableType", &EnemySpawnData::ExpCollectableType)
        .Field("DisableId", &EnemySpawnData::DisableId, FieldRange::Between(0, FieldRange::MaxListItems).Or(-1))
        .Field("EnemyType", &EnemySpawnData::EnemyType);
    // The two counts have separate caps: MaxSpawnCount for the starting number of enemies,
    // MaxListItems for the SpawnDatas list.
    TypeRegistry::Component<EnemySpawnerAuthoring>("EnemySpawnerAuthoring")
        .Field("StartMaxEnemySpawnCount", &EnemySpawnerAuthoring::StartMaxEnemySpawnCount, FieldRange::Count(FieldRange::MaxSpawnCount))
        .Field("MaxTime", &EnemySpawnerAuthoring::MaxTime, FieldRange::AtLeast(0))
        .Field("MaxDistance", &EnemySpawnerAuthoring::MaxDistance, FieldRange::AtLeast(0))
        .Field("SpawnDatas", &EnemySpawnerAuthoring::SpawnDatas, FieldRange::Count(FieldRange::MaxListItems));
    TypeRegistry::Component<SpawnAndDestroyAllAuthoring>("SpawnAndDestroyAllAuthoring")
        .Field("Templates", &SpawnAndDestroyAllAuthoring::Templates);

    // Bakers are tied to authorings by C++ type, not by the names registered above, so renaming an
    // entry there leaves this list valid, but a new component has to be added in both places.
    BakerRegistry::Register<DamageableAuthoring, DamageableBaker>();
    BakerRegistry::Register<MeleeDamageAuthoring, MeleeDamageBaker>();
    BakerRegistry::Register<RangeDamageAuthoring, RangeDamageBaker>();
    BakerRegistry::Register<MyGpuAnimatorAuthoring, MyGpuAnimatorAuthoringBaker>();
    BakerRegistry::Register<TargetAuthoring, TargetBaker>();
    BakerRegistry::Register<ModelAuthoring, ModelBaker>();
    BakerRegistry::Register<AfterDyingAuthoring, AfterDyingBaker>();
    BakerRegistry::Register<DyingSpawnerAuthoring, DyingSpawnerBaker>();
    BakerRegistry::Register<SkillDyingEntitySpawnerAuthoring, SkillDyingEntitySpawnerBaker>();
    BakerRegistry::Register<PlayerAuthoring, PlayerBaker>();
    BakerRegistry::Register<PlayerCollectibleAuthoring, PlayerCollectibleBaker>();
    BakerRegistry::Register<EnemyAuthoring, EnemyBaker>();
    BakerRegistry::Register<CommonEnemyAuthoring, CommonEnemyBaker>();
    BakerRegistry::Register<EnemySpawnerAuthoring, EnemySpawnerBaker>();
    BakerRegistry::Register<SpawnAndDestroyAllAuthoring, SpawnAndDestroyAllBaker>();
}

}  // namespace Velmora
