/*
 * Exercises Instantiate in both its forms, from a template file and from a live object tree. The
 * fixture writes a template whose two halves refer to each other and activates a parent object for
 * the copies. Probe::Journal records what the references held when OnCreate ran, so tests can
 * check both the wiring and the moment of the callbacks. The refusal tests compare Counted::Made
 * and the number of objects in the scene around the call, because a refused copy must leave
 * nothing behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/AssetError.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Templates.h"
#include "tests/engine/scene/AssetTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;
using namespace Velmora::Tests::SceneFiles;

using Journal = std::vector<std::string>;

class Copies : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // The journal is static, so entries from an earlier test would still be in it.
        Probe::Journal.clear();
        // A pair whose halves point at each other, and at a component of the other half.
        assets.Write("Templates/Pair.json", R"({
          "name": "Pair", "position": [0, 0, 5],
          "components": [ { "type": "TestProbe", "Value": 1, "Partner": { "ref": "Pair/Second" },
                            "PartnerProbe": { "ref": "Pair/Second" } } ],
          "children": [ { "name": "Second",
                          "components": [ { "type": "TestProbe", "Value": 2, "Partner": { "ref": "Pair" } } ] } ]
        })");
        scene = &runtime.CreateScene("Live");
        world = &runtime.CreateObject(*scene, "World");
        // Copies made under an active parent get their OnCreate inside Instantiate; the test with
        // a scene builder covers a parent that is not yet active.
        runtime.Activate(*world);
    }

    AssetTree assets;
    SceneRuntime runtime;
    // Both pointers refer to objects that belong to the runtime, so they are good only as long as
    // it lives.
    Scene* scene = nullptr;
    SceneObject* world = nullptr;
};

TEST_F(Copies, ATemplateCopyUnderALiveParentStartsAtOnceWithItsOwnReferences) {
    SceneObject& first = Instantiate(TemplateRef{"Pair"}, *scene, world);
    // The first entry already names Second and the second already names Pair, so the references of
    // the whole copy are set before the first OnCreate. The parent's callback comes before the
    // child's.
    EXPECT_EQ(Probe::Journal, (Journal{"Pair 1 -> Second", "Second 2 -> Pair"}));
    SceneObject& second = Instantiate(TemplateRef{"Pair"}, *scene, world);

    // Both copies have halves of the same names, so pointers are compared: a second copy wired to
    // the first one's halves would pass a check by name.
    for (SceneObject* copy : {&first, &second}) {
        EXPECT_EQ(copy->Parent(), world);
        EXPECT_EQ(copy->GetTransform().LocalPosition, float3(0, 0, 5));
        SceneObject* half = copy->FindChild("Second");
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(copy->GetComponent<Probe>()->Partner.Get(), half);
        EXPECT_EQ(copy->GetComponent<Probe>()->PartnerProbe.Get(), half->GetComponent<Probe>());
        EXPECT_EQ(half->GetComponent<Probe>()->Partner.Get(), copy);
    }
    EXPECT_EQ(Probe::Journal.size(), 4u);
    // Loading the same path twice gives the same template object.
    EXPECT_EQ(Templates::Load("Pair").get(), Templates::Load("Pair").get());
}

TEST_F(Copies, ATemplateCopyUnderAnObjectStillBeingBuiltWaitsForTheLoad) {
    // The builder runs inside LoadScene, while the scene is still being put together. One copy
    // gets a parent and the other none, and neither may start before the builder is done, hence
    // the empty journal at its end.
    runtime.SetSceneBuilder([](SceneRuntime& rt, Scene& building) {
        SceneObject& holder = rt.CreateObject(building, "Holder");
        Instantiate(TemplateRef{"Pair"}, building, &holder);
        Instantiate(TemplateRef{"Pair"}, building, nullptr);
        EXPECT_TRUE(Probe::Journal.empty());
    });

    runtime.LoadScene("Built");

    EXPECT_EQ(Probe::Journal, (Journal{"Pair 1 -> Second", "Second 2 -> Pair", "Pair 1 -> Second", "Second 2 -> Pair"}));
}

// If reading a TemplateRef also loaded the template it names, this file would need itself while
// being read.
TEST_F(Copies, ATemplateThatRefersToItselfLoads) {
    assets.Write("Templates/Spawner.json",
                 R"({"name": "Spawner", "components": [{"type": "TestEverything", "Spawn": {"template": "Spawner"}}]})");

    SceneObject& copy = Instantiate(TemplateRef{"Spawner"}, *scene, world);

    EXPECT_EQ(copy.GetComponent<Everything>()->Spawn.Path, "Spawner");
}

TEST_F(Copies, AMissingOrBadTemplateMakesNothing) {
    // TestCounted stands before the faulty TestProbe, so a loader that made components as it read
    // would have raised Made to 1 before it met the bad reference.
    assets.Write("Templates/Bad.json", R"({"name": "Bad", "children": [
      {"name": "Inner", "components": [{"type": "TestCounted"}, {"type": "TestProbe", "Partner": {"ref": "Inner"}}]}]})");
    Counted::Made = 0;
    const size_t objects = scene->Objects().size();

    // Success gives "no error" rather than an empty string, so a failed comparison says plainly
    // what happened.
    const auto error = [&](const std::string& path) -> std::string {
        try {
            Instantiate(TemplateRef{path}, *scene, world);
        } catch (const AssetError& e) {
            return e.what();
        }
        return "no error";
    };

    EXPECT_EQ(error("Nope"), "not found: Nope");
    EXPECT_EQ(error("../Scenes/Nope"), "not found: ../Scenes/Nope");
    // Paths in a template start at its root, so "Inner" alone names nothing.
    EXPECT_EQ(error("Bad"), "Templates/Bad.json: object 'Bad/Inner', component 'TestProbe', field 'Partner': reference 'Inner' resolves to nothing");
    EXPECT_EQ(Counted::Made, 0);
    EXPECT_EQ(scene->Objects().size(), objects);
}

TEST_F(Copies, ALiveTreeIsCopiedFieldByFieldWithInnerReferencesMovedToTheCopy) {
    assets.Write("Resources/Tuning.json", R"({"type": "TestTuning"})");
    // Stands beside Enemy, not under it. A reference to it leads out of the copied tree and must
    // go on naming the original, while references to Model and its marker must move to the copy.
    SceneObject& outsider = runtime.CreateObject(*scene, "Outsider", world);
    Tagged& outsideTag = outsider.AddComponent<Tagged>();

    SceneObject& enemy = runtime.CreateObject(*scene, "Enemy", world);
    enemy.GetTransform().LocalPosition = float3(1, 2, 3);
    enemy.GetTransform().LocalRotation = glm::angleAxis(0.3f, glm::normalize(float3(1, 2, 3)));
    SceneObject& model = runtime.CreateObject(*scene, "Model", &enemy);
    Marker& marker = model.AddComponent<Marker>();
    marker.Value = 4;
    // The enabled state here and the active state of Hidden below are not among the registered
    // fields, so a copy that carried over only those would lose them.
    marker.SetEnabled(false);
    SceneObject& hidden = runtime.CreateObject(*scene, "Hidden", &model);
    hidden.SetActive(false);
    Probe& probe = enemy.AddComponent<Probe>();
    probe.Value = 8;
    probe.Partner = &model;
    Everything& all = enemy.AddComponent<Everything>();
    all.Flag = true;
    // This is -(2^53 + 1), which a double cannot hold: a copy that passed through one would come
    // out as -9007199254740992.
    all.Big = -9007199254740993;
    // Neither 0.1f nor a third in double has a short exact decimal form, so a copy made through
    // rounded text would fail the exact comparisons below.
    all.Speed = 0.1f;
    all.Precise = 1.0 / 3.0;
    all.Label = "crab";
    all.Kind = Rarity::Legend;
    all.Tint = float4(0.1f, 0.2f, 0.3f, 0.4f);
    all.Turn = glm::angleAxis(1.1f, glm::normalize(float3(3, 1, 2)));
    all.Counts = {7, 8};
    all.Drops = {Drop{3, 0.75f, Rarity::Rare, TemplateRef{"Pair"}}};
    all.Special = Drop{9, 0.1f, Rarity::Common, {}};
    all.Target = &model;
    all.TargetMarker = &marker;
    all.TargetTagged = &outsideTag;
    all.Spawn = TemplateRef{"Pair"};
    all.Settings = AssetRef<Tuning>("Tuning");
    // Drops what the original's own probe may have written, so that the next check sees the copy's
    // entry alone.
    Probe::Journal.clear();

    SceneObject& copy = Instantiate(enemy, world);

    // The original model and its copy are both called Model, so this line cannot tell them apart;
    // the pointer checks further down do.
    EXPECT_EQ(Probe::Journal, (Journal{"Enemy 8 -> Model"}));
    EXPECT_EQ(copy.Parent(), world);
    EXPECT_EQ(copy.GetTransform().LocalPosition, enemy.GetTransform().LocalPosition);
    EXPECT_EQ(copy.GetTransform().LocalRotation, enemy.GetTransform().LocalRotation);
    SceneObject* copiedModel = copy.FindChild("Model");
    ASSERT_NE(copiedModel, nullptr);
    ASSERT_NE(copiedModel, &model);
    EXPECT_FALSE(copy.FindChild("Model/Hidden")->ActiveSelf());
    Marker* copiedMarker = copiedModel->GetComponent<Marker>();
    EXPECT_EQ(copiedMarker->Value, 4);
    EXPECT_FALSE(copiedMarker->Enabled());
    EXPECT_EQ(copy.GetComponent<Probe>()->Partner.Get(), copiedModel);

    const Everything& copied = *copy.GetComponent<Everything>();
    EXPECT_EQ(copied.Flag, all.Flag);
    EXPECT_EQ(copied.Big, all.Big);
    EXPECT_EQ(copied.Speed, all.Speed);
    EXPECT_EQ(copied.Precise, all.Precise);
    EXPECT_EQ(copied.Label, all.Label);
    EXPECT_EQ(copied.Kind, all.Kind);
    EXPECT_EQ(copied.Tint, all.Tint);
    EXPECT_EQ(copied.Turn, all.Turn);  // exact: no detour through angles
    EXPECT_EQ(copied.Counts, all.Counts);
    ASSERT_EQ(copied.Drops.size(), 1u);
    EXPECT_EQ(copied.Drops[0].Chance, 0.75f);
    EXPECT_EQ(copied.Drops[0].Kind, Rarity::Rare);
    EXPECT_EQ(copied.Drops[0].Template, TemplateRef{"Pair"});
    ASSERT_TRUE(copied.Special.has_value());
    EXPECT_EQ(copied.Special->Id, 9);
    // Limit was not set on the original, and an empty optional must stay empty, not become 0.
    EXPECT_FALSE(copied.Limit.has_value());
    EXPECT_EQ(copied.Target.Get(), copiedModel);
    EXPECT_EQ(copied.TargetMarker.Get(), copiedMarker);
    // The cast picks the ITagged part of the component, which is what the handle gives back.
    EXPECT_EQ(copied.TargetTagged.Get(), static_cast<ITagged*>(&outsideTag));
    EXPECT_EQ(copied.Spawn, all.Spawn);
    // The same pointer, so the copy shares the loaded asset and gets no second one.
    EXPECT_EQ(copied.Settings.Get(), all.Settings.Get());

    // The original is left as it was.
    EXPECT_EQ(all.Target.Get(), &model);
    EXPECT_EQ(probe.Partner.Get(), &model);
}

TEST_F(Copies, ATreeWithAnUnregisteredComponentIsNotCopied) {
    SceneObject& root = runtime.CreateObject(*scene, "Root", world);
    root.AddComponent<Counted>();
    runtime.CreateObject(*scene, "Child", &root).AddComponent<Unregistered>();
    // Adding the component to the original raised the count too, so it is reset only once the tree
    // is complete. Counted sits on the root and the unregistered component on its child, so
    // copying while walking down would show as 1.
    Counted::Made = 0;
    const size_t objects = scene->Objects().size();

    try {
        Instantiate(root, world);
        ADD_FAILURE() << "copied";
    } catch (const AssetError& error) {
        // The path starts at the object being copied, so World is not in it.
        EXPECT_STREQ(error.what(), "object 'Root/Child', component 'Unregistered': cannot be copied: the component type is not registered");
    }
    EXPECT_EQ(Counted::Made, 0);
    EXPECT_EQ(scene->Objects().size(), objects);
}

}  // namespace
