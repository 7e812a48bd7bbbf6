/*
 * Proves that a pool's template path becomes a live scene object, first through a factory alone
 * and then through the process-wide pool manager. The fixture writes template files into a
 * temporary asset root, registers the two component types they name, and points the factory at its
 * own runtime. Most tests build a Pool with PoolOf, hand it to the factory and inspect what comes
 * back. The runtime must be set before a copy is asked for, and removals are checked after
 * EndOfFrame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Resources.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolManagerProvider.h"
#include "game/core/pools/PoolObjectFactory.h"
#include "tests/game/TempAssetRoot.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;
using namespace Velmora::Tovu::PoolSystem;

class TestPooledSpark final : public Component, public IPoolObject {
public:
    // Sets a flag the first test reads, showing that the creation callback has already run when
    // the factory returns the copy.
    void OnCreate() override { Created = true; }
    void OnSpawn(const Params&) override {}
    void OnReset(const Params&) override {}
    SceneObject* GetSceneObject() override { return &Owner(); }

    bool Created = false;
};

// Lacks IPoolObject, so a template holding just this component gives the factory nothing to
// return.
class TestPlainScript final : public Component {};

class PoolObjectFactoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Pool::Register();
        // The registry outlives the suite, so a repeated run in one process must not register the
        // names twice. Both types are added together, so finding one stands for both.
        if (TypeRegistry::Find("TestPooledSpark")) return;
        TypeRegistry::Component<TestPooledSpark>("TestPooledSpark");
        TypeRegistry::Component<TestPlainScript>("TestPlainScript");
    }
    void SetUp() override {
        assets.Write("Templates/Effects/Spark.json",
                     R"({"name": "Spark", "position": [1, 2, 3], "components": [{"type": "TestPooledSpark"}]})");
        assets.Write("Templates/Effects/Plain.json", R"({"name": "Plain", "components": [{"type": "TestPlainScript"}]})");
        factory.SetRuntime(&runtime);
    }
    static Pool PoolOf(const char* templatePath) {
        Pool pool;
        pool.PoolID = templatePath;
        pool.Template = TemplateRef{templatePath};
        return pool;
    }

    // Members are destroyed in reverse order: the factory, which was given the runtime's address,
    // goes first and the asset files go last.
    Tests::TempAssetRoot assets;
    SceneRuntime runtime;
    PoolObjectFactory factory;
};

TEST_F(PoolObjectFactoryTest, CopiesAreLiveTopLevelObjectsOfTheActiveSceneWhereTheTemplateStands) {
    Scene& active = runtime.CreateScene("Fight");
    IPoolObject* a = factory.CrateNewObject(PoolOf("Effects/Spark"));
    IPoolObject* b = factory.CrateNewObject(PoolOf("Effects/Spark"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->GetSceneObject(), b->GetSceneObject());
    for (IPoolObject* copy : {a, b}) {
        SceneObject& object = *copy->GetSceneObject();
        EXPECT_EQ(&object.GetScene(), &active);
        EXPECT_EQ(object.Parent(), nullptr);
        EXPECT_EQ(object.GetTransform().Position(), float3(1, 2, 3));
        EXPECT_TRUE(dynamic_cast<TestPooledSpark&>(*copy).Created);
    }
}

TEST_F(PoolObjectFactoryTest, WithoutALoadedSceneCopiesGoToThePersistentOne) {
    IPoolObject* copy = factory.CrateNewObject(PoolOf("Effects/Spark"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->GetSceneObject()->GetScene(), &runtime.PersistentScene());
}

TEST_F(PoolObjectFactoryTest, ACopyWithoutAPoolScriptIsRemovedAgain) {
    Scene& active = runtime.CreateScene("Fight");
    EXPECT_EQ(factory.CrateNewObject(PoolOf("Effects/Plain")), nullptr);
    // The scene is inspected after the end of the frame, so the rejected copy may be removed with
    // a delay.
    runtime.EndOfFrame();
    EXPECT_TRUE(active.Objects().empty());
}

TEST_F(PoolObjectFactoryTest, WithoutARuntimeNothingCanBeMade) {
    factory.SetRuntime(nullptr);
    // A missing runtime throws, unlike a template without a pool script, which gives null.
    EXPECT_THROW(factory.CrateNewObject(PoolOf("Effects/Spark")), std::logic_error);
}

TEST_F(PoolObjectFactoryTest, APoolAssetFeedsTheProcessWidePoolManager) {
    assets.Write("Resources/Pools/Sparks.json", R"({"type": "Pool", "PoolID": "Sparks", "Template": {"template": "Effects/Spark"},
        "InitialPoolSize": 2, "ExtendSize": 3, "MaxSize": 8, "onPoolBusy": "Wait"})");
    const std::shared_ptr<Pool> pool = Resources::Load<Pool>("Pools/Sparks");
    EXPECT_EQ(pool->PoolID, "Sparks");
    EXPECT_EQ(pool->Template.Path, "Effects/Spark");
    EXPECT_EQ(pool->InitialPoolSize, 2);
    EXPECT_EQ(pool->ExtendSize, 3);
    EXPECT_EQ(pool->MaxSize, 8);
    EXPECT_EQ(pool->onPoolBusy, OnPoolBusyAction::Wait);

    PoolManager& manager = Palvex::PoolManagerProvider::PoolProvider();
    EXPECT_EQ(&Palvex::PoolManagerProvider::PoolProvider(), &manager);
    Scene& active = runtime.CreateScene("Fight");
    Palvex::PoolManagerProvider::PoolObjectFactory().SetRuntime(&runtime);
    manager.InitializePool(*pool, {});
    // InitialPoolSize is 2, so initialising alone puts two objects into the active scene.
    EXPECT_EQ(active.Objects().size(), 2u);
    EXPECT_EQ(manager.FindPool("Sparks")->Size, 2);

    manager.DestroyPool(*pool, true);
    // This factory is shared by the process while the runtime belongs to the fixture, so the
    // pointer is withdrawn before the runtime is destroyed.
    Palvex::PoolManagerProvider::PoolObjectFactory().SetRuntime(nullptr);
    runtime.EndOfFrame();
    EXPECT_TRUE(active.Objects().empty());
}

}  // namespace
