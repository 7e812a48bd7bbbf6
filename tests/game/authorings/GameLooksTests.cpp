// The Game scene's templates as the player sees them: every kind that appears in the fight has a
// look, and enemies of different kinds never look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderMeshAuthoring.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateRef.h"
#include "game/GameTypes.h"

namespace {

using namespace Velmora;

// Reads the authorings straight from instantiated templates; nothing is baked, so no entity
// manager is needed.
TEST(GameLooks, EnemiesDropsAndShotsAreDrawnAndNoTwoEnemyKindsLookAlike) {
    RegisterGameTypes();
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scratch = runtime.CreateScene("Scratch");
    // Returns null when the root has no RenderMeshAuthoring; a look on a child object would not
    // count. The pointer refers into the scratch scene, so it stays usable while runtime lives.
    auto look = [&](const std::string& path) -> const Render::RenderMeshAuthoring* {
        Scenes::SceneObject& root = Scenes::Instantiate(Scenes::TemplateRef{path}, scratch);
        return root.GetComponent<Render::RenderMeshAuthoring>();
    };

    std::vector<const Render::RenderMeshAuthoring*> enemies;
    for (const char* kind : {"Crabs", "Chest", "Plant", "Turtle", "Golem"}) {
        const Render::RenderMeshAuthoring* enemy = look(std::string("Enemies/") + kind);
        // An assert, since the checks below read through the pointer.
        ASSERT_NE(enemy, nullptr) << kind;
        // Two kinds clash only if shape and colour both match; a difference in size alone does not
        // tell them apart.
        for (const Render::RenderMeshAuthoring* other : enemies)
            EXPECT_FALSE(other->Shape == enemy->Shape && other->Color == enemy->Color) << kind;
        // Big enough to pick out from the fight camera's height.
        EXPECT_GE(std::max(enemy->Size.x, enemy->Size.z), 0.6f) << kind;
        // Added after the comparison, so a kind is never compared with itself and each pair is
        // checked once.
        enemies.push_back(enemy);
    }
    for (const char* path : {"Collectables/ExpCommon", "Collectables/ExpRare", "Collectables/ExpLegend", "Collectables/GoldSmall",
                             "Collectables/GoldMedium", "Collectables/GoldLarge", "Collectables/Bomb", "Collectables/Heal",
                             "Collectables/Magnet", "Projectiles/FireArrow", "Projectiles/GolemRock", "Projectiles/LimbBolt",
                             "Projectiles/LimbShell", "Projectiles/PlantThorn", "DamageAreas/PoisonCloud", "DamageAreas/ShellImpact"}) {
        const Render::RenderMeshAuthoring* drawn = look(path);
        ASSERT_NE(drawn, nullptr) << path;
        // The product is zero if either width or depth is zero, so a flat look such as 0.5 by 0
        // fails. Height is not checked.
        EXPECT_GT(drawn->Size.x * drawn->Size.z, 0.0f) << path;
    }
}

}  // namespace
