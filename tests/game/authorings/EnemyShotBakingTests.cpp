// A range enemy's shot is made from templates at every attack, mid-fight. A template that cannot
// make a shot is refused when the scene bakes, naming the authoring, the object and the field,
// instead of failing every shot (or leaving shots that never hit or never go) once the fight runs.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "game/authorings/CurveProjectileAuthoring.h"
#include "game/authorings/DamageableAuthoring.h"
#include "game/authorings/DirectProjectileAuthoring.h"
#include "game/authorings/EnemyAuthoring.h"
#include "game/authorings/EnemyProjectileAuthoring.h"
#include "game/authorings/EnemySpawnerAuthoring.h"
#include "game/authorings/PlayerProjectileAuthoring.h"
#include "game/authorings/ProjectileAuthoring.h"
#include "game/authorings/ProjectileSpawnerAuthoring.h"
#include "game/authorings/RangeDamageAuthoring.h"

namespace {

using namespace Velmora;
using namespace Velmora::Authorings;

using Fill = std::function<void(Scenes::SceneObject&)>;

// Bakes one scene with the given templates; the refusal's text, or "" when it bakes.
std::string BakeError(const std::map<std::string, Fill>& templates, const Fill& placeInScene) {
    RegisterGameTypes();
    Ecs::EntityManager manager;
    Scenes::SceneBaker baker(manager);
    baker.SetTemplateBuilder([&](const std::string& path, Scenes::SceneRuntime& rt, Scenes::Scene& scratch)
                                 -> Scenes::SceneObject& {
        Scenes::SceneObject& root = rt.CreateObject(scratch, path);
        templates.at(path)(root);
        return root;
    });
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    placeInScene(runtime.CreateObject(scene, "Object"));
    try {
        baker.Bake(scene);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

Fill Projectile(std::function<void(Scenes::SceneObject&)> kind) {
    return [kind](Scenes::SceneObject& root) {
        root.AddComponent<ProjectileAuthoring>();
        kind(root);
    };
}

const Fill EnemyShot = Projectile([](Scenes::SceneObject& root) {
    root.AddComponent<DirectProjectileAuthoring>();
    root.AddComponent<EnemyProjectileAuthoring>();
});

Fill RangeEnemy(const char* shot) {
    return [shot](Scenes::SceneObject& root) {
        root.AddComponent<EnemyAuthoring>();
        root.AddComponent<DamageableAuthoring>();
        root.AddComponent<RangeDamageAuthoring>();
        if (shot) root.AddComponent<ProjectileSpawnerAuthoring>().Template = {shot};
    };
}

TEST(EnemyShotBaking, AShotTemplateThatCannotMakeAnEnemyShotIsRefusedNamingWhatItLacks) {
    const std::map<std::string, Fill> shots = {
        {"Projectiles/Thorn", EnemyShot},
        // The player's own bolt would fly and expire, but never hit the player.
        {"Projectiles/Bolt", Projectile([](Scenes::SceneObject& root) {
             root.AddComponent<DirectProjectileAuthoring>();
             root.AddComponent<PlayerProjectileAuthoring>();
         })},
        // A curve shell is never flown straight and never expires.
        {"Projectiles/Shell", Projectile([](Scenes::SceneObject& root) {
             root.AddComponent<CurveProjectileAuthoring>();
             root.AddComponent<EnemyProjectileAuthoring>();
         })},
        // Without the projectile authoring every shot's playback would fail.
        {"Projectiles/Bare",
         [](Scenes::SceneObject& root) {
             root.AddComponent<DirectProjectileAuthoring>();
             root.AddComponent<EnemyProjectileAuthoring>();
         }},
    };
    struct Case {
        const char* shot;
        std::string error;  // "" when it bakes
    };
    const std::string why = ", which a range enemy's shot needs on every copy";
    const Case cases[] = {
        {"Projectiles/Thorn", ""},
        {"Projectiles/Bolt", "Template 'Projectiles/Bolt' lacks EnemyProjectileTag" + why},
        {"Projectiles/Shell", "Template 'Projectiles/Shell' lacks DirectProjectileTag, LifeTimeData" + why},
        {"Projectiles/Bare",
         "Template 'Projectiles/Bare' lacks ProjectileDamageData, DestroyTag, PlayStateTag, PauseStateTag, MoveData" +
             why},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const std::string error = BakeError(shots, RangeEnemy(c.shot));
        EXPECT_EQ(error, c.error.empty() ? "" : "ProjectileSpawnerAuthoring on 'Object': " + c.error);
    }
}

TEST(EnemyShotBaking, OnlyARangeEnemysShotIsHeldToIt) {
    // A limb's shooter fires the player's projectiles; what they need is not an enemy shot's.
    const std::string error = BakeError({{"Projectiles/Bolt", [](Scenes::SceneObject&) {}}}, [](Scenes::SceneObject& o) {
        o.AddComponent<ProjectileSpawnerAuthoring>().Template = {"Projectiles/Bolt"};
    });
    EXPECT_EQ(error, "");
}

TEST(EnemyShotBaking, ASpawnedRangeEnemyWithoutAShotIsRefusedNamingTheRow) {
    const std::map<std::string, Fill> templates = {
        {"Enemies/Plant", RangeEnemy("Projectiles/Thorn")},
        {"Enemies/Golem", RangeEnemy(nullptr)},
        {"Projectiles/Thorn", EnemyShot},
    };
    const auto spawning = [](std::vector<const char*> paths) {
        return [paths](Scenes::SceneObject& o) {
            auto& spawner = o.AddComponent<EnemySpawnerAuthoring>();
            for (const char* path : paths) {
                EnemySpawnData row;
                row.Template = {path};
                spawner.SpawnDatas.push_back(row);
            }
        };
    };
    EXPECT_EQ(BakeError(templates, spawning({"Enemies/Plant"})), "");
    EXPECT_EQ(BakeError(templates, spawning({"Enemies/Plant", "Enemies/Golem"})),
              "EnemySpawnerAuthoring on 'Object': SpawnDatas[1].Template 'Enemies/Golem' lacks ProjectileEntityData, "
              "which names the shot a range enemy fires (a ProjectileSpawnerAuthoring adds it)");
}

}  // namespace
