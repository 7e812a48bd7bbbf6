/*
 * Fills a caller's registry with the engine's systems and then the game's, in one straight run of
 * calls with no condition, so the app and the tests work from the same list. Each call names a
 * system type and passes no arguments. The place of a line carries meaning: where the ordering
 * leaves two systems tied, the one added earlier goes first. A new system therefore needs its
 * header among the includes and an Add at the place where it should win or lose such ties.
 */
#include "game/GameSystems.h"

#include "engine/animation/AnimationPlayerSystem.h"
#include "engine/ecs/LocalToWorldSystem.h"
#include "engine/navigation/AgentPlacement.h"
#include "engine/navigation/CrowdSteeringSystem.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "game/systems/animation/AttackAnimationSystem.h"
#include "game/systems/animation/LocomotionAnimationSystem.h"
#include "game/systems/animation/PlayMeleeAttackerLimbAnimationTriggerSystem.h"
#include "game/systems/animation/PlayRangeAttackerLimbAnimationSystem.h"
#include "game/systems/damage/AfterLimbDyingSendDataSystem.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/CurveProjectileAfterDestroySystem.h"
#include "game/systems/damage/CurveProjectileDestroySystem.h"
#include "game/systems/damage/DirectProjectileAfterDestroySystem.h"
#include "game/systems/damage/DirectProjectileLifeTimeSystem.h"
#include "game/systems/damage/LimbWithCurveProjectileRangeDamageSystem.h"
#include "game/systems/damage/LimbWithDirectProjectileRangeDamageSystem.h"
#include "game/systems/damage/LimbWithoutProjectileRangeDamageSystem.h"
#include "game/systems/damage/PlayerDirectProjectileDamageSystem.h"
#include "game/systems/damage/RangeAttackerStartParticleSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/DestroyAllCommonEnemiesSystem.h"
#include "game/systems/damage/EnemyAfterDyingSystem.h"
#include "game/systems/damage/ExpCollectableAfterCollectedSystem.h"
#include "game/systems/damage/GoldCollectableAfterCollectedSystem.h"
#include "game/systems/damage/PlayerCollectBombSystem.h"
#include "game/systems/damage/PlayerCollectHealSystem.h"
#include "game/systems/damage/PlayerCollectMagnetSystem.h"
#include "game/systems/damage/PlayerCollectSystem.h"
#include "game/systems/damage/PlayerGoldCollectSystem.h"
#include "game/systems/damage/UltiAfterDyingSystem.h"
#include "game/systems/damage/UltiHealAfterDyingSystem.h"
#include "game/systems/damage/UltiMagnetAfterDyingSystem.h"
#include "game/systems/damage/FirstTimeSetPlayerHealthDataSystem.h"
#include "game/systems/damage/PlayerHealthCheckSystem.h"
#include "game/systems/damage/PlayerHealthDataSenderSystem.h"
#include "game/systems/damage/OnEnemyTriggerPlayerPhysicsDamageSystem.h"
#include "game/systems/damage/OnEnemyTriggerToLimbSystem.h"
#include "game/systems/damage/PhysicsDamageLifeTimeSystem.h"
#include "game/systems/dev/VisualLimbTestSystem.h"
#include "game/systems/movement/AttackerLimbMoveSystem.h"
#include "game/systems/movement/CurveProjectileMoveSystem.h"
#include "game/systems/movement/DirectProjectileMoveSystem.h"
#include "game/systems/movement/EnemyMoveSystem.h"
#include "game/systems/movement/MoverCollectableMovementSystem.h"
#include "game/systems/movement/PlayerMovementSystem.h"
#include "game/systems/spawning/FirstTimeSpawnerSystem.h"
#include "game/systems/skills/DamageIncreaseSkillSystem.h"
#include "game/systems/skills/DefenderProcessSystem.h"
#include "game/systems/skills/DefenderSkillSystem.h"
#include "game/systems/skills/DefenderUpdateSkillSystem.h"
#include "game/systems/skills/DefendersXZMoveSystem.h"
#include "game/systems/skills/DefendersYMoveSystem.h"
#include "game/systems/skills/FireArrowUpdateSkillSystem.h"
#include "game/systems/skills/FollowSkillSystem.h"
#include "game/systems/skills/GuardianUpdateSkillSystem.h"
#include "game/systems/skills/HealthSkillSystem.h"
#include "game/systems/skills/MagnetUpdateSkillSystem.h"
#include "game/systems/skills/PoisonUpdateSkillSystem.h"
#include "game/systems/skills/ShieldUpdateSkillSystem.h"
#include "game/systems/skills/ThunderUpdateSkillSystem.h"
#include "game/systems/state/AllSkillFirstTimeCloseSystem.h"
#include "game/systems/state/CheckFirstGameStateSystem.h"
#include "game/systems/state/DestroyPlayerSystem.h"
#include "game/systems/state/EnemyStateChangerSystem.h"
#include "game/systems/state/MoverCollectableStateChangerSystem.h"
#include "game/systems/state/RangeLimbStateChangerSystem.h"
#include "game/systems/state/ResetOnTriggerSystem.h"
#include "game/systems/state/SetPlayerDyingSystem.h"
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"
#include "game/systems/spawning/EnemySpawnSystem.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"
#include "game/systems/state/GameManagerCheckSystem.h"
#include "game/systems/state/SetGameManagerDataSystem.h"

namespace Velmora {

// The registry belongs to the caller and is neither cleared nor checked here. Unlike
// RegisterGameTypes, nothing remembers an earlier call: each call runs the whole list again on the
// registry it is given, so every world or test can fill one of its own. Call it once per registry.
void RegisterGameSystems(Ecs::SystemRegistry& registry) {
    // The five engine systems lead the list, so each wins a tie against any game system. Place
    // settles ties only: an order that the systems state themselves holds wherever their lines
    // stand.
    registry.Add<Ecs::LocalToWorldSystem>();
    registry.Add<Physics::PhysicsStepSystem>();
    registry.Add<Animation::AnimationPlayerSystem>();
    // In a tie, placing the agents comes before steering them; swapping these two lines would turn
    // that round.
    registry.Add<Navigation::AgentPlacementSystem>();
    registry.Add<Navigation::CrowdSteeringSystem>();
    // The game's systems begin here with the checks and first-time steps, so in a tie they go
    // ahead of the rest of the fight.
    registry.Add<Systems::GameManagerCheckSystem>();
    registry.Add<Systems::SetGameManagerDataSystem>();
    registry.Add<Systems::CheckFirstGameStateSystem>();
    registry.Add<Systems::AllSkillFirstTimeCloseSystem>();
    registry.Add<Systems::FirstTimeSpawnerSystem>();
    // The state changers stand above the damage, spawning and movement systems. Moving one below
    // them would reverse its ties, and a system that reads the state could then run before the
    // change instead of after it.
    registry.Add<Systems::EnemyStateChangerSystem>();
    registry.Add<Systems::MoverCollectableStateChangerSystem>();
    registry.Add<Systems::RangeLimbStateChangerSystem>();
    registry.Add<Systems::ResetOnTriggerSystem>();
    // Five systems around the player's health and death. In a tie the first-time set of the health
    // data precedes its sender, and DestroyPlayerSystem comes last of the five.
    registry.Add<Systems::SetPlayerDyingSystem>();
    registry.Add<Systems::PlayerHealthCheckSystem>();
    registry.Add<Systems::FirstTimeSetPlayerHealthDataSystem>();
    registry.Add<Systems::PlayerHealthDataSenderSystem>();
    registry.Add<Systems::DestroyPlayerSystem>();
    // This header comes from the dev folder, but the Add is as unconditional as the others: the
    // system is listed for the app as well as for the tests.
    registry.Add<Systems::VisualLimbTestSystem>();
    // A tie runs damage, then destruction, then the after-dying and after-collected systems
    // further down: ApplyDamageSystem, DestroySystem, EnemyAfterDyingSystem, for example.
    registry.Add<Systems::ApplyDamageSystem>();
    registry.Add<Systems::DestroySystem>();
    // Enemies come before attacker limbs here, and both spawners before the system that reads limb
    // positions, so a tie keeps that sequence.
    registry.Add<Systems::EnemySpawnSystem>();
    registry.Add<Systems::AttackerLimbSpawnSystem>();
    registry.Add<Systems::LimbPositionReadDataSystem>();
    registry.Add<Systems::PlayMeleeAttackerLimbAnimationTriggerSystem>();
    registry.Add<Systems::PlayRangeAttackerLimbAnimationSystem>();
    registry.Add<Systems::PhysicsDamageLifeTimeSystem>();
    registry.Add<Systems::AttackAnimationSystem>();
    registry.Add<Systems::LocomotionAnimationSystem>();
    registry.Add<Systems::OnEnemyTriggerToLimbSystem>();
    registry.Add<Systems::OnEnemyTriggerPlayerPhysicsDamageSystem>();
    // The player's movement leads the six movers, so in a tie it goes ahead of the enemies, limbs,
    // projectiles and collectables.
    registry.Add<Systems::PlayerMovementSystem>();
    registry.Add<Systems::EnemyMoveSystem>();
    registry.Add<Systems::AttackerLimbMoveSystem>();
    registry.Add<Systems::DirectProjectileMoveSystem>();
    registry.Add<Systems::CurveProjectileMoveSystem>();
    registry.Add<Systems::MoverCollectableMovementSystem>();
    // Range limb attacks and the projectiles' ends. The direct and no-projectile limb systems (and
    // the direct bolts' after-destroy system) are listed but not created with the world.
    registry.Add<Systems::LimbWithCurveProjectileRangeDamageSystem>();
    // An Add only lists a system; whether it is created with the world is settled outside this
    // function. Keeping the line for a system that is not created keeps its place in the tie order
    // for whoever does create it.
    registry.Add<Systems::LimbWithDirectProjectileRangeDamageSystem>();
    registry.Add<Systems::LimbWithoutProjectileRangeDamageSystem>();
    registry.Add<Systems::PlayerDirectProjectileDamageSystem>();
    registry.Add<Systems::DirectProjectileLifeTimeSystem>();
    registry.Add<Systems::DirectProjectileAfterDestroySystem>();
    // Each projectile kind has its ending system above its after-destroy system, so a tie handles
    // the end before what follows from it. The direct kind keeps the same sequence just above.
    registry.Add<Systems::CurveProjectileDestroySystem>();
    registry.Add<Systems::CurveProjectileAfterDestroySystem>();
    registry.Add<Systems::RangeAttackerStartParticleSystem>();
    registry.Add<Systems::AfterLimbDyingSendDataSystem>();
    // An enemy's death and drops, and the pick-ups.
    registry.Add<Systems::EnemyAfterDyingSystem>();
    registry.Add<Systems::DestroyAllCommonEnemiesSystem>();
    // The two collecting systems stand above the two after-collected ones for the same reason: in
    // a tie the pick-up comes first and its consequences second.
    registry.Add<Systems::PlayerCollectSystem>();
    registry.Add<Systems::PlayerGoldCollectSystem>();
    registry.Add<Systems::ExpCollectableAfterCollectedSystem>();
    registry.Add<Systems::GoldCollectableAfterCollectedSystem>();
    // Bomb, heal and magnet are collected in these three systems, all placed above the three Ulti
    // after-dying systems, so no tie puts an after-dying step ahead of a collecting one.
    registry.Add<Systems::PlayerCollectBombSystem>();
    registry.Add<Systems::PlayerCollectHealSystem>();
    registry.Add<Systems::PlayerCollectMagnetSystem>();
    registry.Add<Systems::UltiAfterDyingSystem>();
    registry.Add<Systems::UltiHealAfterDyingSystem>();
    registry.Add<Systems::UltiMagnetAfterDyingSystem>();
    // The skills: a pick's hand-over applied to the world, the defender's guards, the followers.
    registry.Add<Systems::MagnetUpdateSkillSystem>();
    registry.Add<Systems::DamageIncreaseSkillSystem>();
    registry.Add<Systems::HealthSkillSystem>();
    // The defender systems run in a tie from the skill update through the XZ and Y moves to
    // DefenderProcessSystem, which therefore comes after both moves.
    registry.Add<Systems::DefenderUpdateSkillSystem>();
    registry.Add<Systems::DefenderSkillSystem>();
    registry.Add<Systems::DefendersXZMoveSystem>();
    registry.Add<Systems::DefendersYMoveSystem>();
    registry.Add<Systems::DefenderProcessSystem>();
    registry.Add<Systems::FollowSkillSystem>();
    registry.Add<Systems::GuardianUpdateSkillSystem>();
    registry.Add<Systems::FireArrowUpdateSkillSystem>();
    registry.Add<Systems::PoisonUpdateSkillSystem>();
    registry.Add<Systems::ShieldUpdateSkillSystem>();
    // A system appended after this line loses every tie. One that has to go ahead of another in a
    // tie belongs above that other system's line instead.
    registry.Add<Systems::ThunderUpdateSkillSystem>();
}

}  // namespace Velmora
