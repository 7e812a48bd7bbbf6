// A scene built in code and baked with the game's bakers: objects get authorings, templates are
// defined by a function that fills their root, and the seeds bakers draw come from a fixed list
// (then count on from 1000) so generator states can be written out in the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"

namespace Velmora::Tests {

class BakingFixture : public ::testing::Test {
protected:
    BakingFixture() {
        RegisterGameTypes();
        baker.SetSeedSource([this] {
            ++seedsDrawn;
            if (seedsDrawn <= int(seeds.size())) return seeds[size_t(seedsDrawn - 1)];
            return uint32_t(1000 + seedsDrawn);
        });
        baker.SetTemplateBuilder(
            [this](const std::string& path, Scenes::SceneRuntime& rt, Scenes::Scene& scratch) -> Scenes::SceneObject& {
                Scenes::SceneObject& root = rt.CreateObject(scratch, path);
                templates.at(path)(root);
                return root;
            });
    }

    Scenes::SceneObject& Object(const std::string& name) { return runtime.CreateObject(scene, name); }

    template <class TAuthoring>
    TAuthoring& Place(const std::string& name) {
        return Object(name).AddComponent<TAuthoring>();
    }

    void DefineTemplate(const std::string& path, std::function<void(Scenes::SceneObject& root)> fill) {
        templates[path] = std::move(fill);
    }

    void Bake() { baker.Bake(scene); }

    // The one baked (non-template) entity carrying T.
    template <class T>
    Ecs::Entity Single() {
        const auto found = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithPresent<T>()).ToEntityArray();
        EXPECT_EQ(found.size(), 1u) << "entities with the component";
        return found.empty() ? Ecs::Entity::Null() : found[0];
    }

    template <class T>
    T Get(Ecs::Entity e) {
        return manager.GetComponentData<T>(e);
    }
    template <class T>
    bool Has(Ecs::Entity e) {
        return manager.HasComponent<T>(e);
    }
    template <class T>
    bool Enabled(Ecs::Entity e) {
        return manager.IsComponentEnabled<T>(e);
    }
    bool Movable(Ecs::Entity e) { return Has<Ecs::LocalTransform>(e) && Has<Ecs::LocalToWorld>(e); }
    bool NoTransform(Ecs::Entity e) { return !Has<Ecs::LocalTransform>(e) && !Has<Ecs::LocalToWorld>(e); }

    // The what() of the error the bake throws, or "" when it bakes.
    std::string BakeError() {
        try {
            Bake();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    Ecs::EntityManager manager;
    Scenes::SceneBaker baker{manager};
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    std::vector<uint32_t> seeds;
    int seedsDrawn = 0;
    std::map<std::string, std::function<void(Scenes::SceneObject&)>> templates;
};

}  // namespace Velmora::Tests
