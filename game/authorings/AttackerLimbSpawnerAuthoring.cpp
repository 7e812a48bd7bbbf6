/*
 * Turns the designer's list of limb templates into a buffer of template entities on the spawner's
 * entity. Bake resolves each row to an entity and passes it to CheckShots, which follows a firing
 * limb's references to its projectile, messenger and damage area and throws on the first one that
 * is incomplete. The buffer is filled only after every row has passed, so a refused row leaves no
 * half-filled buffer.
 */
#include "game/authorings/AttackerLimbSpawnerAuthoring.h"

#include <string>
#include <vector>

#include "game/authorings/BakeChecks.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

namespace {

constexpr const char* Name = "AttackerLimbSpawnerAuthoring";

}  // namespace

// Expects `limb` to be baked already, because it judges the template by the components on its
// entity. `row` only words the errors.
void AttackerLimbSpawnerAuthoringBaker::CheckShots(const std::string& row, Ecs::Entity limb) {
    using namespace Components;
    const bool curve = HasComponent<RangeAttackerLimbWithCurveProjectileTag>(limb);
    // Limbs that fire nothing have no shot to check. One carrying both tags is held to the curve
    // rules, as that tag is tested first.
    if (!curve && !HasComponent<RangeAttackerLimbWithDirectProjectileTag>(limb)) return;
    const std::string kind = curve ? "a curve range limb" : "a direct range limb";

    MissingComponents sources;
    sources.Note(HasComponent<ProjectileEntityData>(limb), "ProjectileSpawnerAuthoring.Template");
    if (curve) sources.Note(HasComponent<DyingSpawnData>(limb), "DyingSpawnerAuthoring.Template");
    // Has to come before the reads below: it throws when a source is missing, so GetComponent
    // finds ProjectileEntityData, and DyingSpawnData for a curve limb.
    RefuseIfLacking(sources, Name, Object(), row, "which " + kind + " copies at every shot");

    const Ecs::Entity projectile = GetComponent<ProjectileEntityData>(limb).Entity;
    MissingComponents shot;
    shot.Note(HasComponent<Ecs::LocalTransform>(projectile), "LocalTransform");
    shot.Note(HasComponent<DestroyTag>(projectile), "DestroyTag");
    shot.Note(HasComponent<ProjectileDamageData>(projectile), "ProjectileDamageData");
    shot.Note(HasComponent<MoveData>(projectile), "MoveData");
    if (curve) {
        shot.Note(HasComponent<CurveProjectileTag>(projectile), "CurveProjectileTag");
        shot.Note(HasComponent<CurveProjectileMoveData>(projectile), "CurveProjectileMoveData");
    } else {
        shot.Note(HasComponent<DirectProjectileTag>(projectile), "DirectProjectileTag");
        shot.Note(HasComponent<LifeTimeData>(projectile), "LifeTimeData");
    }
    // For example, a direct projectile without MoveData and LifeTimeData in row 1 is refused as
    // "Templates[1] 'Limbs/Bow': its ProjectileSpawnerAuthoring.Template lacks MoveData,
    // LifeTimeData, which a direct range limb's projectile needs...".
    RefuseIfLacking(shot, Name, Object(), row + ": its ProjectileSpawnerAuthoring.Template",
                    "which " + kind + "'s projectile needs to be fired, to fly and to end");
    // Only curve shots copy a messenger and leave a damage area, and only curve limbs had
    // DyingSpawnData checked above.
    if (!curve) return;

    const Ecs::Entity messenger = GetComponent<DyingSpawnData>(limb).Entity;
    MissingComponents effect;
    effect.Note(HasComponent<Ecs::LocalTransform>(messenger), "LocalTransform");
    effect.Note(HasComponent<DestroyTag>(messenger), "DestroyTag");
    RefuseIfLacking(effect, Name, Object(), row + ": its DyingSpawnerAuthoring.Template",
                    "which the muzzle and impact messengers of every shot need to be removed");

    const Ecs::Entity area = GetComponent<CurveProjectileDamageData>(limb).DamagePhysicsEntity;
    MissingComponents landing;
    landing.Note(HasComponent<Ecs::LocalTransform>(area), "LocalTransform");
    landing.Note(HasComponent<DestroyTag>(area), "DestroyTag");
    landing.Note(HasComponent<PhysicsDamageData>(area), "PhysicsDamageData");
    landing.Note(HasComponent<PlayerPhysicsDamageTag>(area), "PlayerPhysicsDamageTag");
    RefuseIfLacking(landing, Name, Object(), row + ": its RangeAttackerLimbWithCurveProjectileAuthoring.PhysicsDamageTemplate",
                    "which the area a landing shell leaves needs to be placed, to hurt and to end");
}

void AttackerLimbSpawnerAuthoringBaker::Bake(const AttackerLimbSpawnerAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::None);
    AddComponent<Components::AttackLimbSpawnerTag>(entity);
    // Every template is baked before the buffer is made: baking a template moves entities around the
    // chunks, and a buffer view taken earlier could be left pointing at another entity's data.
    std::vector<Ecs::Entity> limbs;
    limbs.reserve(authoring.Templates.size());
    // Rows are taken in list order and repeats are kept, so limbs[i] stays the entity of
    // Templates[i]; skipping a row would shift every later kind index.
    for (size_t i = 0; i < authoring.Templates.size(); ++i) {
        const std::string row = "Templates[" + std::to_string(i) + "]";
        const std::string& path = RequireTemplate(authoring.Templates[i], Name, Object(), row);
        limbs.push_back(GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic));
        CheckShots(row + " '" + path + "'", limbs.back());
    }
    // The view is filled straight away, with no baking in between. An empty list still gets a
    // buffer, with no elements.
    auto templates = AddBuffer<Components::AttackLimbSpawnBuffer>(entity);
    for (const Ecs::Entity limb : limbs) templates.Add(Components::AttackLimbSpawnBuffer{{}, limb});
}

}  // namespace Velmora::Authorings
