// One scene object baked on its own, for checking exactly what a set of authorings puts on an
// entity. Every template it refers to bakes from a bare root named by its path. Components are
// listed by type name and sorted, leaving out what the bake itself adds to every entity (scene
// section; a template's marker and linked group), so a failed comparison shows at once what is
// extra or missing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/SceneSection.h"
#include "game/GameTypes.h"

namespace Velmora::Tests {

struct BakedObject {
    BakedObject() {
        RegisterGameTypes();
        baker.SetTemplateBuilder([](const std::string& path, Scenes::SceneRuntime& rt, Scenes::Scene& scratch)
                                     -> Scenes::SceneObject& { return rt.CreateObject(scratch, path); });
    }

    // The object's entity; templates are not counted.
    Ecs::Entity Bake() {
        baker.Bake(scene);
        const auto baked =
            manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Scenes::SceneSection>()).ToEntityArray();
        return baked.size() == 1 ? baked[0] : Ecs::Entity::Null();
    }

    Ecs::EntityManager manager;
    Scenes::SceneBaker baker{manager};
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    Scenes::SceneObject& object = runtime.CreateObject(scene, "Object");
};

inline std::vector<std::string> ComponentNames(const Ecs::EntityManager& manager, Ecs::Entity entity) {
    const Ecs::Archetype* archetype = manager.ArchetypeOf(entity);
    if (!archetype) return {"(no entity)"};
    const Ecs::TypeIndex bookkeeping[] = {Ecs::TypeOf<Scenes::SceneSection>(), Ecs::TypeOf<Ecs::TemplateTag>(),
                                          Ecs::TypeOf<Ecs::LinkedEntityGroup>()};
    std::vector<std::string> names;
    for (const Ecs::TypeIndex type : archetype->Types())
        if (std::find(std::begin(bookkeeping), std::end(bookkeeping), type) == std::end(bookkeeping))
            names.push_back(Ecs::TypeManager::GetInfo(type).Name);
    std::sort(names.begin(), names.end());
    return names;
}

// The enableable components of the entity that are switched off; baking leaves none.
inline std::vector<std::string> DisabledNames(const Ecs::EntityManager& manager, Ecs::Entity entity) {
    const Ecs::Archetype* archetype = manager.ArchetypeOf(entity);
    std::vector<std::string> names;
    if (!archetype) return names;
    for (const Ecs::TypeIndex type : archetype->Types())
        if (Ecs::TypeManager::GetInfo(type).IsEnableable && !manager.IsComponentEnabled(entity, type))
            names.push_back(Ecs::TypeManager::GetInfo(type).Name);
    return names;
}

template <class... T>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names{Ecs::TypeManager::GetInfo(Ecs::TypeOf<T>()).Name...};
    std::sort(names.begin(), names.end());
    return names;
}

// The names with those of a movable transform.
template <class... T>
std::vector<std::string> MovableWith() {
    return NamesOf<T..., Ecs::LocalTransform, Ecs::LocalToWorld>();
}

// One authoring baked alone on an object, and the exact components its entity must end with.
struct AuthoringCase {
    const char* authoring;
    std::function<void(Scenes::SceneObject&)> place;
    std::vector<std::string> components;
};

// Bakes each case on a fresh object and checks the entity holds exactly the listed components,
// every enableable one switched on.
inline void ExpectEachBakesExactly(std::span<const AuthoringCase> cases) {
    for (const AuthoringCase& c : cases) {
        SCOPED_TRACE(c.authoring);
        BakedObject baked;
        c.place(baked.object);
        const Ecs::Entity e = baked.Bake();
        EXPECT_EQ(ComponentNames(baked.manager, e), c.components);
        EXPECT_EQ(DisabledNames(baked.manager, e), std::vector<std::string>{});
    }
}

}  // namespace Velmora::Tests
