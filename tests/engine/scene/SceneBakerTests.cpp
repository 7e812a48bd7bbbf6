/*
 * Loads scenes through a SceneRuntime with a SceneBaker attached, then reads the EntityManager to
 * see what the load left there. Authoring components are paired with bakers in the BakerRegistry;
 * a load runs the bakers, which claim entities and may name a template, whose objects the template
 * builder makes in a scratch scene to be baked in turn. SceneBaking builds its objects in code,
 * while SceneFileBaking reads them from JSON so that error texts can be compared. Both fixtures
 * put bakers, builders and the attachment in place before a test loads a scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "engine/scene/AssetError.h"
#include "engine/scene/BakerRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/SceneSection.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/engine/scene/AssetTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;

struct Health : Ecs::IComponentData {
    float Value = 0;
};
struct Moves : Ecs::IComponentData {};
// The visitor gets the stored entity itself, not a copy, so it can be rewritten in place. The
// template test relies on this reference being redirected when a group is instantiated.
struct Target : Ecs::IComponentData {
    Ecs::Entity Value;
    void VisitEntities(auto&& visit) { visit(Value); }
};
// Tests read Template to reach a template entity, since ordinary queries do not return it.
struct Spawns : Ecs::IComponentData {
    Ecs::Entity Template;
    void VisitEntities(auto&& visit) { visit(Template); }
};
// A cleanup component keeps its entity in existence after DestroyEntity, which is how the unload
// test gets an entity that is destroyed but not yet gone.
struct Remains : Ecs::ICleanupComponentData {
    int Value = 0;
};

struct HealthAuthoring : Component {
    float Health = 10;
    bool Dynamic = false;
};
struct HealthBaker final : Baker<HealthAuthoring> {
    void Bake(const HealthAuthoring& a) override {
        // None gives an entity without a LocalTransform, Dynamic one that has it.
        const auto e = GetEntity(a.Dynamic ? TransformUsageFlags::Dynamic : TransformUsageFlags::None);
        // The empty braces initialise the base struct; the value comes second. The same form is
        // used for the other components here.
        AddComponent(e, Health{{}, a.Health});
    }
};
struct MoverAuthoring : Component {
    // Not owned. It may point at any object baked along with this one; null leaves the Target
    // component out.
    const SceneObject* Follow = nullptr;
    std::string Spawn;
};
struct MoverBaker final : Baker<MoverAuthoring> {
    void Bake(const MoverAuthoring& a) override {
        const auto e = GetEntity(TransformUsageFlags::Dynamic);
        AddComponent<Moves>(e);
        // Asking with None puts no transform on the followed object: 'Still' in the first test is
        // followed by 'Walker' and has no LocalTransform all the same.
        if (a.Follow) AddComponent(e, Target{{}, GetEntity(*a.Follow, TransformUsageFlags::None)});
        // Leads to the template builder, so a bake can nest: the template's own MoverAuthoring may
        // name a further template.
        if (!a.Spawn.empty()) AddComponent(e, Spawns{{}, GetTemplateEntity(a.Spawn, TransformUsageFlags::Dynamic)});
    }
};
struct FailingAuthoring : Component {};
struct FailingBaker final : Baker<FailingAuthoring> {
    void Bake(const FailingAuthoring&) override {
        // Claims an entity before throwing, so that the aborted load has something to take back.
        GetEntity(TransformUsageFlags::None);
        throw std::runtime_error("FailingAuthoring on 'Bad': no data");
    }
};

class SceneBaking : public ::testing::Test {
protected:
    void SetUp() override {
        BakerRegistry::Register<HealthAuthoring, HealthBaker>();
        BakerRegistry::Register<MoverAuthoring, MoverBaker>();
        BakerRegistry::Register<FailingAuthoring, FailingBaker>();
        baker.Attach(runtime);
        // "Crab": a root that moves, with a claw child that moves with it and holds health.
        baker.SetTemplateBuilder([](const std::string& path, SceneRuntime& rt, Scene& scratch) -> SceneObject& {
            // A template whose own mover spawns "Loop" again: baking it asks for the template that
            // is still being baked.
            if (path == "Loop") {
                SceneObject& loop = rt.CreateObject(scratch, "Loop");
                loop.AddComponent<MoverAuthoring>().Spawn = "Loop";
                return loop;
            }
            // Any other path yields the crab, whatever its text, so tests can only tell "Loop"
            // from the rest.
            SceneObject& crab = rt.CreateObject(scratch, "Crab");
            crab.AddComponent<MoverAuthoring>();
            SceneObject& claw = rt.CreateObject(scratch, "Claw", &crab);
            // An offset from the crab, read back later to show that a template child keeps its
            // local position.
            claw.GetTransform().LocalPosition = float3(1, 0, 0);
            claw.AddComponent<HealthAuthoring>().Dynamic = true;
            // A reference from one member of the template to another, so that an instance can show
            // whether it was redirected to the copy.
            claw.AddComponent<MoverAuthoring>().Follow = &crab;
            return crab;
        });
    }

    // Declared first because the baker is constructed on it. Destruction runs the other way, so
    // the runtime goes while baker and manager are still alive.
    Ecs::EntityManager manager;
    SceneBaker baker{manager};
    SceneRuntime runtime;
};

TEST_F(SceneBaking, BakesAuthoringObjectsWithTheTransformTheyAskFor) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        SceneObject& still = rt.CreateObject(scene, "Still");
        // Differs from the default of 10, so the value read back must have come from this object.
        still.AddComponent<HealthAuthoring>().Health = 7;
        SceneObject& parent = rt.CreateObject(scene, "Parent");
        parent.GetTransform().LocalPosition = float3(0, 0, 5);
        SceneObject& walker = rt.CreateObject(scene, "Walker", &parent);
        walker.GetTransform().LocalPosition = float3(2, 0, 0);
        walker.AddComponent<HealthAuthoring>().Dynamic = true;
        walker.AddComponent<MoverAuthoring>().Follow = &still;
        // Like 'Parent', an object without authoring: the scene has four objects but is expected
        // to give two entities.
        rt.CreateObject(scene, "Plain");
    });
    runtime.LoadScene("Test");

    const auto withHealth = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Health>()).ToEntityArray();
    ASSERT_EQ(withHealth.size(), 2u);
    // Picked by position, so the test counts on 'Still' coming first in the query. A swap would
    // show at once, because 'Walker' keeps the default health of 10 instead of 7.
    const Ecs::Entity still = withHealth[0], walker = withHealth[1];
    EXPECT_FLOAT_EQ(manager.GetComponentData<Health>(still).Value, 7);
    EXPECT_FALSE(manager.HasComponent<Ecs::LocalTransform>(still));
    // Two authorings on one object share its entity; scene entities stand at their world pose.
    EXPECT_TRUE(manager.HasComponent<Moves>(walker));
    // 'Parent' has no entity to hang the walker on, so its offset must already be included: (0, 0,
    // 5) plus (2, 0, 0) gives (2, 0, 5).
    EXPECT_EQ(manager.GetComponentData<Ecs::LocalTransform>(walker).Position, float3(2, 0, 5));
    EXPECT_EQ(manager.GetComponentData<Target>(walker).Value, still);
    // Objects without authoring components get no entity.
    EXPECT_EQ(manager.EntityCount(), 2);
}

TEST_F(SceneBaking, BakesATemplateOnceAsATemplateEntityWithItsLinkedGroup) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        rt.CreateObject(scene, "SpawnerA").AddComponent<MoverAuthoring>().Spawn = "Crab";
        rt.CreateObject(scene, "SpawnerB").AddComponent<MoverAuthoring>().Spawn = "Crab";
    });
    runtime.LoadScene("Test");

    const auto spawners = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Spawns>()).ToEntityArray();
    ASSERT_EQ(spawners.size(), 2u);
    const Ecs::Entity crab = manager.GetComponentData<Spawns>(spawners[0]).Template;
    // Both spawners name the same path, so the second must get the entity baked for the first.
    EXPECT_EQ(manager.GetComponentData<Spawns>(spawners[1]).Template, crab);
    EXPECT_TRUE(manager.HasComponent<Ecs::TemplateTag>(crab));
    auto group = manager.GetBuffer<Ecs::LinkedEntityGroup>(crab);
    // The group lists the root itself at index 0, then its child: two entries for crab and claw.
    ASSERT_EQ(group.Length(), 2);
    EXPECT_EQ(group[0].Value, crab);
    const Ecs::Entity claw = group[1].Value;
    EXPECT_TRUE(manager.HasComponent<Ecs::TemplateTag>(claw));
    EXPECT_EQ(manager.GetComponentData<Ecs::Parent>(claw).Value, crab);
    // Unlike a scene entity, a template child stays relative to its parent, which the Parent
    // component names.
    EXPECT_EQ(manager.GetComponentData<Ecs::LocalTransform>(claw).Position, float3(1, 0, 0));
    // Templates stay out of ordinary queries.
    EXPECT_EQ(manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Health>()).CalculateEntityCount(), 0);

    // An instance copies the group with its internal references pointing at the copies.
    const Ecs::Entity instance = manager.Instantiate(crab);
    const Ecs::Entity instanceClaw = manager.GetBuffer<Ecs::LinkedEntityGroup>(instance)[1].Value;
    // In the template this Target holds the crab; in the copy it must hold the copied root.
    EXPECT_EQ(manager.GetComponentData<Target>(instanceClaw).Value, instance);
    EXPECT_EQ(manager.GetComponentData<Ecs::Parent>(instanceClaw).Value, instance);
    // The scratch scene the template was built in is gone again.
    EXPECT_EQ(runtime.Scenes().size(), 2u);
}

TEST_F(SceneBaking, UnloadingASceneRemovesItsEntitiesInstancesAndRemains) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        // The scene's name goes into the object names, and both scenes get a spawner and a unit of
        // their own.
        rt.CreateObject(scene, scene.Name() + "Spawner").AddComponent<MoverAuthoring>().Spawn = "Crab";
        rt.CreateObject(scene, scene.Name() + "Unit").AddComponent<HealthAuthoring>();
    });
    Scene& first = runtime.LoadScene("First");
    const Ecs::Entity crab = manager.GetComponentData<Spawns>(
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Spawns>()).ToEntityArray()[0]).Template;
    const Ecs::Entity instance = manager.Instantiate(crab);
    const Ecs::Entity dying = manager.Instantiate(crab);
    // Without Remains, DestroyEntity would end this entity here, and the later check could not
    // tell what the unload did. The assertion below makes sure it is still present.
    manager.AddComponentData(dying, Remains{{}, 3});
    manager.DestroyEntity(dying);
    ASSERT_TRUE(manager.Exists(dying));
    // Created directly on the manager and so part of no scene; the unload has to leave it alone.
    const Ecs::Entity unrelated = manager.CreateEntity<Health>();

    // Copied now because `first` refers to a scene that is gone once the next one has replaced it.
    const uint32_t firstId = first.Id();
    runtime.LoadSceneAsync("Second");
    // The asynchronous load is carried out here: the old scene's entities go and the new scene is
    // baked within this one call.
    runtime.BeginFrame(0.0f);
    EXPECT_FALSE(manager.Exists(crab));
    EXPECT_FALSE(manager.Exists(instance));
    EXPECT_FALSE(manager.Exists(dying));
    EXPECT_TRUE(manager.Exists(unrelated));
    int fromFirst = 0;
    // WithTemplates is needed to see leftovers of the first scene's template too, as plain queries
    // skip templates.
    manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<SceneSection>().WithTemplates())
        .ForEach([&](const SceneSection& s) { fromFirst += s.SceneId == firstId; });
    EXPECT_EQ(fromFirst, 0);
    // The second scene baked its own copies.
    EXPECT_EQ(manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Health>()).CalculateEntityCount(), 2);
}

TEST_F(SceneBaking, AFailingBakerAbortsTheLoadAndTakesBackItsEntities) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        rt.CreateObject(scene, "Unit").AddComponent<HealthAuthoring>();
        if (scene.Name() == "Bad") rt.CreateObject(scene, "Bad").AddComponent<FailingAuthoring>();
    });
    runtime.LoadScene("Good");
    // Counts what "Good" baked. Finding the same number afterwards means that "Bad" left nothing
    // behind and took nothing of the other scene with it.
    const int before = manager.EntityCount();
    EXPECT_THROW(runtime.LoadScene("Bad"), std::runtime_error);
    EXPECT_EQ(manager.EntityCount(), before);
    EXPECT_NE(runtime.FindScene("Good"), nullptr);
}

TEST_F(SceneBaking, ATemplateThatContainsItselfIsRefused) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) {
        // The spawner asks for "Loop", whose mover asks for "Loop" again. The refusal has to come
        // from the baker, since the template builder would go on making new objects for as long as
        // it is asked.
        rt.CreateObject(scene, "Spawner").AddComponent<MoverAuthoring>().Spawn = "Loop";
    });
    try {
        runtime.LoadScene("Test");
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'Loop' refers to itself"), std::string::npos) << e.what();
    }
    // The spawner that started the chain loses its entity as well.
    EXPECT_EQ(manager.EntityCount(), 0);
}

// Refuses the way the game's bakers do: a negative size, or a template field naming nothing.
struct PickyAuthoring : Component {
    float Size = 1;
    // Turns an empty Template from something allowed into an error.
    bool NeedsTemplate = false;
    TemplateRef Template;
};
struct PickyBaker final : Baker<PickyAuthoring> {
    void Bake(const PickyAuthoring& a) override {
        // Claimed before the checks, so that a refusal leaves an entity to take back.
        const auto e = GetEntity(TransformUsageFlags::None);
        // Throws another type than the check below. Loaded from a file, both arrive as AssetError;
        // the last test expects this very type from a scene built in code.
        if (a.Size < 0) throw std::invalid_argument("PickyAuthoring on '" + Object().Name() + "': Size must not be negative");
        if (a.NeedsTemplate && a.Template.IsEmpty())
            throw std::runtime_error("PickyAuthoring on '" + Object().Name() + "': Template names no template");
        // Bakes the named template, so a refusal by that template's own PickyBaker comes out
        // through this call.
        if (a.Template) AddComponent(e, Spawns{{}, GetTemplateEntity(a.Template.Path, TransformUsageFlags::None)});
    }
};

class SceneFileBaking : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before every test, but a function-local static is initialised once per
        // process, so the type is registered a single time.
        static const bool registered = [] {
            TypeRegistry::Component<PickyAuthoring>("TestPicky")
                .Field("Size", &PickyAuthoring::Size)
                .Field("NeedsTemplate", &PickyAuthoring::NeedsTemplate)
                .Field("Template", &PickyAuthoring::Template);
            return true;
        }();
        (void)registered;
        BakerRegistry::Register<PickyAuthoring, PickyBaker>();
        runtime.SetSceneBuilder(SceneLoader::Builder());
        // Builds the template's objects from its file into the scratch scene; loading a scene and
        // baking a template both go through files here.
        baker.SetTemplateBuilder([](const std::string& path, SceneRuntime&, Scene& scratch) -> SceneObject& {
            return Instantiate(TemplateRef{path}, scratch);
        });
        baker.Attach(runtime);
    }

    // The refusal of loading a scene whose one object carries `picky` (the fields of a TestPicky).
    std::string Refusal(const std::string& picky) {
        // `picky` is pasted in after a comma, so it must be at least one JSON member without a
        // trailing comma: "Size": -1 gives {"type": "TestPicky", "Size": -1}. The outcome comes
        // back as text in every case, which lets the caller compare one string.
        assets.Write("Scenes/Bad.json", R"({"name": "Bad", "objects": [{"name": "Gun", "components": [{"type": "TestPicky", )" +
                                            picky + "}]}]}");
        try {
            runtime.LoadScene("Bad");
        } catch (const AssetError& e) {
            return e.what();
        } catch (const std::exception& e) {
            // The prefix keeps an error of another type from matching an expected text by chance.
            return std::string("not an AssetError: ") + e.what();
        }
        return "loaded";
    }

    Tests::SceneFiles::AssetTree assets;
    Ecs::EntityManager manager;
    SceneBaker baker{manager};
    SceneRuntime runtime;
};

// A refusal names the file the refused object came from, whether that is the scene, a template
// it names, or a template named by that template.
TEST_F(SceneFileBaking, EveryRefusalNamesTheFileOfTheRefusedObject) {
    assets.Write("Templates/Rocks/Negative.json",
                 R"({"name": "Rock", "components": [{"type": "TestPicky", "Size": -2}]})");
    // The refused object is a child here, so the message must name 'Spawner' and not the root
    // 'Pile'.
    assets.Write("Templates/Rocks/Empty.json",
                 R"({"name": "Pile", "children": [{"name": "Spawner", "components": [{"type": "TestPicky", "NeedsTemplate": true}]}]})");
    // Valid in itself but naming a template that is refused, which puts the failure two files away
    // from the scene.
    assets.Write("Templates/Rocks/Outer.json",
                 R"({"name": "Outer", "components": [{"type": "TestPicky", "Template": {"template": "Rocks/Negative"}}]})");
    struct Case {
        std::string picky;
        std::string expected;
    };
    // In the last case Gun names Outer, and Outer names Negative. The expected text starts with
    // Negative's file and mentions neither Outer nor the scene.
    const std::vector<Case> cases = {
        {R"("Size": -1)", "Scenes/Bad.json: PickyAuthoring on 'Gun': Size must not be negative"},
        {R"("NeedsTemplate": true)", "Scenes/Bad.json: PickyAuthoring on 'Gun': Template names no template"},
        {R"("Template": {"template": "Rocks/Negative"})", "Templates/Rocks/Negative.json: PickyAuthoring on 'Rock': Size must not be negative"},
        {R"("Template": {"template": "Rocks/Empty"})", "Templates/Rocks/Empty.json: PickyAuthoring on 'Spawner': Template names no template"},
        {R"("Template": {"template": "Rocks/Outer"})", "Templates/Rocks/Negative.json: PickyAuthoring on 'Rock': Size must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picky);
        // Compares the whole message, so a second file name put in front on the way out would fail
        // the case.
        EXPECT_EQ(Refusal(c.picky), c.expected);
        // The manager is shared by the cases, so this is checked after each one, before the next
        // load can add to it.
        EXPECT_EQ(manager.EntityCount(), 0) << "the refused load takes back what it baked";
    }
}

// A scene made in code has no file to name: the baker's refusal leaves as it was thrown.
TEST_F(SceneFileBaking, ARefusalInASceneMadeInCodeKeepsItsOwnWords) {
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& scene) { rt.CreateObject(scene, "Gun").AddComponent<PickyAuthoring>().Size = -1; });
    // Any other exception type passes this handler and fails the test, so the type is checked
    // along with the words.
    try {
        runtime.LoadScene("Code");
        FAIL() << "loaded";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "PickyAuthoring on 'Gun': Size must not be negative");
    }
}

}  // namespace
