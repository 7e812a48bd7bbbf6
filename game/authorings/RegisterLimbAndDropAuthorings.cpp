/*
 * Registers the limb, projectile, drop and skill authoring types under text names, each together
 * with the baker that turns it into entity data. Shared enums come first, then the three
 * drop-table row records, then the components, among them holders such as
 * UltiCollectableDataHolderAuthoring, which keeps a list of such rows. Every component goes
 * through the local Add helper, which feeds both registries and hands back a builder for chaining
 * fields. Nothing is kept here; the results live in BakerRegistry and TypeRegistry.
 */
#include "game/GameTypes.h"

#include <string>
#include <utility>

#include "engine/scene/BakerRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "game/authorings/ActiveSkillAuthoring.h"
#include "game/authorings/AttackerLimbAuthoring.h"
#include "game/authorings/AttackerLimbSpawnerAuthoring.h"
#include "game/authorings/AttackerSkillAuthoring.h"
#include "game/authorings/CollectMagnetAuthoring.h"
#include "game/authorings/CollectableAuthoring.h"
#include "game/authorings/CollectableHealthAuthoring.h"
#include "game/authorings/ContinueSkillAuthoring.h"
#include "game/authorings/CurveProjectileAuthoring.h"
#include "game/authorings/DefenceSkillAuthoring.h"
#include "game/authorings/DefenderAuthoring.h"
#include "game/authorings/DefenderSkillAuthoring.h"
#include "game/authorings/DirectProjectileAuthoring.h"
#include "game/authorings/EnemyProjectileAuthoring.h"
#include "game/authorings/ExpCollectableAuthoring.h"
#include "game/authorings/ExpCollectableDataHolderAuthoring.h"
#include "game/authorings/ExpCollectableModel.h"
#include "game/authorings/FireArrowSkillAuthoring.h"
#include "game/authorings/FollowTargetSkillAuthoring.h"
#include "game/authorings/GoldCollectableAuthoring.h"
#include "game/authorings/GoldCollectableDataAuthoring.h"
#include "game/authorings/GoldCollectibleModel.h"
#include "game/authorings/GuardianSkillAuthoring.h"
#include "game/authorings/GuardianSpawnerAuthoring.h"
#include "game/authorings/LimbDataHolderAuthoring.h"
#include "game/authorings/MeleeAttackerLimbAuthoring.h"
#include "game/authorings/MoverCollectableAuthoring.h"
#include "game/authorings/PhysicsDamageSpawnerAuthoring.h"
#include "game/authorings/PlayerPhysicDamageSkillAuthoring.h"
#include "game/authorings/PlayerPhysicsDamageAuthoring.h"
#include "game/authorings/PlayerProjectileAuthoring.h"
#include "game/authorings/PoisonSkillAuthoring.h"
#include "game/authorings/ProjectileAuthoring.h"
#include "game/authorings/ProjectileSpawnerAuthoring.h"
#include "game/authorings/RangeAttackerLimbAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithCurveProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithDirectProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithProjectileAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithoutProjectileAuthoring.h"
#include "game/authorings/ShieldSkillAuthoring.h"
#include "game/authorings/SkillAuthoring.h"
#include "game/authorings/SpecialAttackerLimbAuthoring.h"
#include "game/authorings/StartStopSkillAuthoring.h"
#include "game/authorings/TargetProjectileAuthoring.h"
#include "game/authorings/ThunderSkillAuthoring.h"
#include "game/authorings/UltiBombAuthoring.h"
#include "game/authorings/UltiCollectableDataHolderAuthoring.h"
#include "game/authorings/UltiCollectableModel.h"
#include "game/enums/SharedEnums.h"

namespace Velmora {

namespace {

using namespace Authorings;
using Scenes::BakerRegistry;
using Scenes::TypeRegistry;

// Joins the two registrations, so a component added through it cannot get a name without a baker.
// TBaker has to be given explicitly because nothing derives it from TAuthoring, and the names do
// not always match. The builder is returned by value for chaining .Field; calls for components
// without fields drop it.
template <class TAuthoring, class TBaker>
Scenes::TypeBuilder<TAuthoring> Add(std::string name) {
    BakerRegistry::Register<TAuthoring, TBaker>();
    // The parameter is this function's own copy and is not used again, so it can be moved from.
    return TypeRegistry::Component<TAuthoring>(std::move(name));
}

// One baker template serves the projectile limbs, instantiated once per authoring type. Two
// instantiations are separate types, so a new limb of this family needs its own Add line even
// though it shares the baking code.
template <class TAuthoring>
using FamilyBaker = RangeAttackerLimbWithProjectileBaker<TAuthoring>;

}  // namespace

// The string names are independent of the C++ identifiers. Renaming a class or member leaves its
// registered name as it was, so the string has to be changed as well if the two are to stay alike.
void RegisterLimbAndDropAuthorings() {
    // The drop tables name their tiers and kinds ("Common", "Bomb").
    Enums::RegisterSharedEnums();

    // Rows are registered as records and not through Add, because they are values inside a
    // holder's list and have no baker of their own.
    TypeRegistry::Record<ExpCollectableModel>("ExpCollectableModel")
        .Field("Type", &ExpCollectableModel::Type)
        .Field("Template", &ExpCollectableModel::Template);
    // DropRate is a percentage, hence the limits: 25 stands for a chance of one in four.
    TypeRegistry::Record<GoldCollectibleModel>("GoldCollectibleModel")
        .Field("Type", &GoldCollectibleModel::Type)
        .Field("Template", &GoldCollectibleModel::Template)
        .Field("DropRate", &GoldCollectibleModel::DropRate, Scenes::FieldRange::Between(0, 100));
    // Probability is a relative weight, so it has a lower bound but no upper one, and the rows
    // need not add up to 100. Two rows weighted 1 and 3 stand for shares of a quarter and three
    // quarters.
    TypeRegistry::Record<UltiCollectableModel>("UltiCollectableModel")
        .Field("Type", &UltiCollectableModel::Type)
        .Field("Template", &UltiCollectableModel::Template)
        .Field("Probability", &UltiCollectableModel::Probability, Scenes::FieldRange::AtLeast(0));

    Add<AttackerLimbAuthoring, AttackerLimbAuthoringBaker>("AttackerLimbAuthoring");
    Add<MeleeAttackerLimbAuthoring, MeleeAttackerLimbAuthoringBaker>("MeleeAttackerLimbAuthoring");
    Add<RangeAttackerLimbAuthoring, RangeAttackerLimbAuthoringBaker>("RangeAttackerLimbAuthoring");
    // First of three limbs baked through FamilyBaker. This one and the direct variant register no
    // fields under their own names.
    Add<RangeAttackerLimbWithProjectileAuthoring, FamilyBaker<RangeAttackerLimbWithProjectileAuthoring>>(
        "RangeAttackerLimbWithProjectileAuthoring");
    Add<RangeAttackerLimbWithDirectProjectileAuthoring, FamilyBaker<RangeAttackerLimbWithDirectProjectileAuthoring>>(
        "RangeAttackerLimbWithDirectProjectileAuthoring");
    // The only limb of the family registered with fields here. MaxLifeTime has a lower bound of
    // zero, while Percent is registered without a range.
    Add<RangeAttackerLimbWithCurveProjectileAuthoring, FamilyBaker<RangeAttackerLimbWithCurveProjectileAuthoring>>(
        "RangeAttackerLimbWithCurveProjectileAuthoring")
        .Field("PhysicsDamageTemplate", &RangeAttackerLimbWithCurveProjectileAuthoring::PhysicsDamageTemplate)
        .Field("IsContinueDamage", &RangeAttackerLimbWithCurveProjectileAuthoring::IsContinueDamage)
        .Field("Percent", &RangeAttackerLimbWithCurveProjectileAuthoring::Percent)
        .Field("MaxLifeTime", &RangeAttackerLimbWithCurveProjectileAuthoring::MaxLifeTime, Scenes::FieldRange::AtLeast(0));
    // Uses a baker of its own, not FamilyBaker, although its name resembles the three above.
    Add<RangeAttackerLimbWithoutProjectileAuthoring, RangeAttackerLimbWithoutProjectileBaker>(
        "RangeAttackerLimbWithoutProjectileAuthoring");
    Add<SpecialAttackerLimbAuthoring, SpecialAttackerLimbBaker>("SpecialAttackerLimbAuthoring");
    // The field is the plural Templates, as on GuardianSpawnerAuthoring; the projectile and
    // physics damage spawners register a single Template.
    Add<AttackerLimbSpawnerAuthoring, AttackerLimbSpawnerAuthoringBaker>("AttackerLimbSpawnerAuthoring")
        .Field("Templates", &AttackerLimbSpawnerAuthoring::Templates);
    Add<LimbDataHolderAuthoring, LimbDataHolderBaker>("LimbDataHolderAuthoring");

    Add<ProjectileAuthoring, ProjectileBaker>("ProjectileAuthoring")
        .Field("MoveSpeed", &ProjectileAuthoring::MoveSpeed, Scenes::FieldRange::AtLeast(0));
    // Registers a lifetime but no MoveSpeed, which is a field of ProjectileAuthoring.
    Add<DirectProjectileAuthoring, DirectProjectileBaker>("DirectProjectileAuthoring")
        .Field("MaxLifeTime", &DirectProjectileAuthoring::MaxLifeTime, Scenes::FieldRange::AtLeast(0));
    Add<CurveProjectileAuthoring, CurveProjectileBaker>("CurveProjectileAuthoring");
    Add<PlayerProjectileAuthoring, PlayerProjectileBaker>("PlayerProjectileAuthoring");
    Add<EnemyProjectileAuthoring, EnemyProjectileBaker>("EnemyProjectileAuthoring");
    Add<TargetProjectileAuthoring, TargetProjectileBaker>("TargetProjectileAuthoring");
    Add<ProjectileSpawnerAuthoring, ProjectileSpawnerAuthoringBaker>("ProjectileSpawnerAuthoring")
        .Field("Template", &ProjectileSpawnerAuthoring::Template);
    Add<PlayerPhysicsDamageAuthoring, PlayerPhysicsDamageBaker>("PlayerPhysicsDamageAuthoring");
    // Spelled "Physic" here and "Physics" in the type above. The string follows the class name, so
    // the two registered names differ in that letter as well.
    Add<PlayerPhysicDamageSkillAuthoring, PlayerPhysicDamageSkillBaker>("PlayerPhysicDamageSkillAuthoring");
    Add<PhysicsDamageSpawnerAuthoring, PhysicsDamageSpawnerBaker>("PhysicsDamageSpawnerAuthoring")
        .Field("Template", &PhysicsDamageSpawnerAuthoring::Template);

    Add<CollectableAuthoring, CollectableBaker>("CollectableAuthoring");
    Add<ExpCollectableAuthoring, ExpCollectableBaker>("ExpCollectableAuthoring")
        .Field("Value", &ExpCollectableAuthoring::Value, Scenes::FieldRange::AtLeast(0));
    Add<GoldCollectableAuthoring, GoldCollectableBaker>("GoldCollectableAuthoring")
        .Field("Value", &GoldCollectableAuthoring::Value, Scenes::FieldRange::AtLeast(0));
    Add<MoverCollectableAuthoring, MoverCollectableBaker>("MoverCollectableAuthoring")
        .Field("MoveSpeed", &MoverCollectableAuthoring::MoveSpeed, Scenes::FieldRange::AtLeast(0))
        .Field("InRange", &MoverCollectableAuthoring::InRange, Scenes::FieldRange::AtLeast(0));
    Add<CollectableHealthAuthoring, CollectableHealthBaker>("CollectableHealthAuthoring");
    Add<CollectMagnetAuthoring, CollectMagnetBaker>("CollectMagnetAuthoring");
    Add<UltiBombAuthoring, UltiBombBaker>("UltiBombAuthoring");
    Add<ExpCollectableDataHolderAuthoring, ExpCollectableDataHolderBaker>("ExpCollectableDataHolderAuthoring")
        .Field("Models", &ExpCollectableDataHolderAuthoring::Models);
    // The names break the pattern of the other two tables: the component has no "Holder" in it,
    // and its baker and row type are spelled "Collectible".
    Add<GoldCollectableDataAuthoring, GoldCollectibleBaker>("GoldCollectableDataAuthoring")
        .Field("Models", &GoldCollectableDataAuthoring::Models);
    // The baker handles Models in list order and names a row by its zero-based index, so a problem
    // in the third row is reported against Models[2].Template. Besides being set, each template
    // must bake to an entity with both CollectableTag and DestroyTag.
    Add<UltiCollectableDataHolderAuthoring, UltiCollectableDataHolderBaker>("UltiCollectableDataHolderAuthoring")
        .Field("Models", &UltiCollectableDataHolderAuthoring::Models);

    // SkillBaker is what adds SkillTag and UnlockedSkillTag. The shield, thunder and start-stop
    // bakers do not, so an object needs this component beside its specific one to have a lock
    // state.
    Add<SkillAuthoring, SkillBaker>("SkillAuthoring");
    Add<ActiveSkillAuthoring, ActiveSkillBaker>("ActiveSkillAuthoring");
    Add<AttackerSkillAuthoring, AttackerSkillBaker>("AttackerSkillAuthoring");
    Add<DefenceSkillAuthoring, DefenceSkillBaker>("DefenceSkillAuthoring");
    // The baker's name has "Attacker" in it, though the authoring type's does not.
    Add<ContinueSkillAuthoring, ContinueAttackerSkillBaker>("ContinueSkillAuthoring");
    Add<StartStopSkillAuthoring, StartStopSkillBaker>("StartStopSkillAuthoring");
    Add<DefenderSkillAuthoring, DefenderSkillBaker>("DefenderSkillAuthoring")
        .Field("Template", &DefenderSkillAuthoring::Template);
    Add<DefenderAuthoring, DefenderBaker>("DefenderAuthoring");
    Add<FireArrowSkillAuthoring, FireArrowSkillBaker>("FireArrowSkillAuthoring")
        .Field("Projectile", &FireArrowSkillAuthoring::Projectile);
    Add<PoisonSkillAuthoring, PoisonSkillAuthoringBaker>("PoisonSkillAuthoring");
    // Has no fields to register, as its baker ignores the authoring object; the same holds for the
    // shield skill below.
    Add<ThunderSkillAuthoring, ThunderSkillBaker>("ThunderSkillAuthoring");
    Add<ShieldSkillAuthoring, ShieldSkillBaker>("ShieldSkillAuthoring");
    Add<GuardianSkillAuthoring, GuardianSkillAuthoringBaker>("GuardianSkillAuthoring");
    Add<GuardianSpawnerAuthoring, GuardianSpawnerBaker>("GuardianSpawnerAuthoring")
        .Field("Templates", &GuardianSpawnerAuthoring::Templates);
    // The offsets are registered without a range, so negative values are not ruled out here.
    Add<FollowTargetSkillAuthoring, FollowTargetSkillBaker>("FollowTargetSkillAuthoring")
        .Field("XOffset", &FollowTargetSkillAuthoring::XOffset)
        .Field("YOffset", &FollowTargetSkillAuthoring::YOffset)
        .Field("ZOffset", &FollowTargetSkillAuthoring::ZOffset);
}

}  // namespace Velmora
