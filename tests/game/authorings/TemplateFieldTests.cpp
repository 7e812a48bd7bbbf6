/*
 * Checks that a scene load fails with an exact message when a template field of an authoring is
 * left empty. A row of the table pairs a function that places one such authoring with the expected
 * text. The loop gives each row its own manager, baker and runtime, attaches the baker, loads a
 * scene and compares the exception text. It then checks that the manager holds no entities.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "game/authorings/AttackerLimbSpawnerAuthoring.h"
#include "game/authorings/DefenderSkillAuthoring.h"
#include "game/authorings/ExpCollectableDataHolderAuthoring.h"
#include "game/authorings/FireArrowSkillAuthoring.h"
#include "game/authorings/GoldCollectableDataAuthoring.h"
#include "game/authorings/GuardianSpawnerAuthoring.h"
#include "game/authorings/PhysicsDamageSpawnerAuthoring.h"
#include "game/authorings/ProjectileSpawnerAuthoring.h"
#include "game/authorings/RangeAttackerLimbWithCurveProjectileAuthoring.h"
#include "game/authorings/UltiCollectableDataHolderAuthoring.h"

namespace {

using namespace Velmora;
using namespace Velmora::Authorings;
using Enums::ExpCollectableType;
using Enums::UltiCollectableType;

// An empty template field would bake a null entity that some system later tries to copy; the bake
// refuses it instead, naming the authoring, the object and the field.
TEST(TemplateFields, AnEmptyTemplateIsRefusedNamingTheAuthoringObjectAndField) {
    // Stands for a filled field. The lambdas that use it capture it by reference, which works
    // because they run before this test body ends.
    const Scenes::TemplateRef some{"Some"};
    struct Case {
        std::function<void(Scenes::SceneObject&)> place;
        std::string error;
    };
    // For lists, the message gives the zero-based index of the empty entry. Where a list has
    // several entries, filled ones come first, so {some, {}, some} must report index 1 and not
    // simply the start of the list.
    const Case cases[] = {
        {[](auto& o) { o.template AddComponent<RangeAttackerLimbWithCurveProjectileAuthoring>(); },
         "RangeAttackerLimbWithCurveProjectileAuthoring on 'Object': PhysicsDamageTemplate names no template"},
        {[&](auto& o) { o.template AddComponent<AttackerLimbSpawnerAuthoring>().Templates = {some, {}, some}; },
         "AttackerLimbSpawnerAuthoring on 'Object': Templates[1] names no template"},
        {[](auto& o) { o.template AddComponent<ProjectileSpawnerAuthoring>(); },
         "ProjectileSpawnerAuthoring on 'Object': Template names no template"},
        {[](auto& o) { o.template AddComponent<PhysicsDamageSpawnerAuthoring>(); },
         "PhysicsDamageSpawnerAuthoring on 'Object': Template names no template"},
        {[&](auto& o) {
             o.template AddComponent<ExpCollectableDataHolderAuthoring>().Models = {{ExpCollectableType::Common, some},
                                                                                   {ExpCollectableType::Rare, {}}};
         },
         "ExpCollectableDataHolderAuthoring on 'Object': Models[1].Template names no template"},
        {[](auto& o) {
             o.template AddComponent<GoldCollectableDataAuthoring>().Models = {{ExpCollectableType::Common, {}, 50.0f}};
         },
         "GoldCollectableDataAuthoring on 'Object': Models[0].Template names no template"},
        {[&](auto& o) {
             o.template AddComponent<UltiCollectableDataHolderAuthoring>().Models = {
                 {UltiCollectableType::Bomb, some, 1.0f}, {UltiCollectableType::Health, some, 1.0f},
                 {UltiCollectableType::Magnet, {}, 1.0f}};
         },
         "UltiCollectableDataHolderAuthoring on 'Object': Models[2].Template names no template"},
        {[](auto& o) { o.template AddComponent<DefenderSkillAuthoring>(); },
         "DefenderSkillAuthoring on 'Object': Template names no template"},
        {[](auto& o) { o.template AddComponent<FireArrowSkillAuthoring>(); },
         "FireArrowSkillAuthoring on 'Object': Projectile names no template"},
        {[&](auto& o) { o.template AddComponent<GuardianSpawnerAuthoring>().Templates = {{}}; },
         "GuardianSpawnerAuthoring on 'Object': Templates[0] names no template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        RegisterGameTypes();
        // Made anew for each row, so that the entity count checked at the end concerns this row
        // alone.
        Ecs::EntityManager manager;
        Scenes::SceneBaker baker(manager);
        // Builds a bare object for whatever path is asked, so a filled field resolves without a
        // template of that name being defined.
        baker.SetTemplateBuilder([](const std::string& path, Scenes::SceneRuntime& rt, Scenes::Scene& scratch)
                                     -> Scenes::SceneObject& { return rt.CreateObject(scratch, path); });
        Scenes::SceneRuntime runtime;
        // The scene builder runs inside LoadScene, while the captured row is still alive. The
        // object has to be called Object, because the expected messages quote that name.
        runtime.SetSceneBuilder(
            [&](Scenes::SceneRuntime& rt, Scenes::Scene& scene) { c.place(rt.CreateObject(scene, "Object")); });
        // Has to come before LoadScene, since the bake takes place as part of the load.
        baker.Attach(runtime);
        // Stays empty if the load succeeds, so a missing exception fails the comparison below. An
        // exception not derived from std::runtime_error passes the handler by and is not compared
        // at all.
        std::string error;
        try {
            runtime.LoadScene("Game");
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        // The refused load takes back what it baked, templates included.
        EXPECT_EQ(manager.EntityCount(), 0);
    }
}

}  // namespace
