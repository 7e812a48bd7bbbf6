#include "game/authorings/ProjectileSpawnerAuthoring.h"

#include "game/authorings/BakeChecks.h"
#include "game/authorings/RangeDamageAuthoring.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void ProjectileSpawnerAuthoringBaker::Bake(const ProjectileSpawnerAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::RangeWithProjectileAttackerTag>(entity);
    const std::string& path = RequireTemplate(authoring.Template, "ProjectileSpawnerAuthoring", Object(), "Template");
    const Ecs::Entity projectile = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
    if (Object().GetComponent<RangeDamageAuthoring>()) RequireEnemyShot(path, projectile);
    AddComponent(entity, Components::ProjectileEntityData{{}, projectile});
}

// A range enemy's shot is copied with its DestroyTag off, placed, given its damage, flown straight,
// hit-tested against the player once in play, and removed when its lifetime runs out: a template
// missing any of that would fail every shot mid-fight, or leave shots that never hit or never go.
void ProjectileSpawnerAuthoringBaker::RequireEnemyShot(const std::string& path, Ecs::Entity projectile) {
    using namespace Components;
    MissingComponents shot;
    shot.Note(HasComponent<EnemyProjectileTag>(projectile), "EnemyProjectileTag");
    shot.Note(HasComponent<ProjectileDamageData>(projectile), "ProjectileDamageData");
    shot.Note(HasComponent<DestroyTag>(projectile), "DestroyTag");
    shot.Note(HasComponent<PlayStateTag>(projectile), "PlayStateTag");
    shot.Note(HasComponent<PauseStateTag>(projectile), "PauseStateTag");
    shot.Note(HasComponent<DirectProjectileTag>(projectile), "DirectProjectileTag");
    shot.Note(HasComponent<MoveData>(projectile), "MoveData");
    shot.Note(HasComponent<LifeTimeData>(projectile), "LifeTimeData");
    RefuseIfLacking(shot, "ProjectileSpawnerAuthoring", Object(), "Template '" + path + "'",
                    "which a range enemy's shot needs on every copy");
}

}  // namespace Velmora::Authorings
