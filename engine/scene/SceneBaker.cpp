/*
 * Bakes a scene by running the registered baker of each component; bakers call back through
 * BakingContext for entities, which are made on first request and remembered per object. A
 * template is built in a scratch scene, baked through the same EntityFor and BakeObject, and
 * remembered by path until the next Bake. The current scene, the template stack and the
 * in-template flag are shared state that decides the section, the pose and the file named in
 * errors, so entities can be requested only during Bake.
 */
#include "engine/scene/SceneBaker.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/ecs/TransformComponents.h"
#include "engine/scene/AssetError.h"
#include "engine/scene/Assets.h"
#include "engine/scene/BakerRegistry.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/SceneSection.h"

namespace Velmora::Scenes {

namespace {

// Index 3 with generation 1 gives 0x300000001, so an index reused under a new generation gets a
// different key.
uint64_t Key(const SceneObject& object) { return (uint64_t(object.Id().Index) << 32) | object.Id().Generation; }

Ecs::LocalTransform WorldPose(const SceneObject& object) {
    const Transform& t = object.GetTransform();
    return Ecs::LocalTransform{{}, t.Position(), t.Rotation(), t.LossyScale().x};
}

Ecs::LocalTransform LocalPose(const SceneObject& object) {
    const Transform& t = object.GetTransform();
    return Ecs::LocalTransform{{}, t.LocalPosition, t.LocalRotation, t.LocalScale.x};
}

void Collect(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (SceneObject* child : object.ChildObjects()) Collect(*child, out);
}

}  // namespace

// --- BakingContext ----------------------------------------------------------------------------------

Ecs::EntityManager& BakingContext::Manager() const { return _baker->Manager(); }
uint32_t BakingContext::NextSeed() { return _baker->NextSeed(); }
std::string BakingContext::File() const { return _baker->CurrentFile(); }
Ecs::Entity BakingContext::GetEntity(TransformUsageFlags usage) { return _baker->EntityFor(*_object, usage); }
Ecs::Entity BakingContext::GetEntity(const SceneObject& object, TransformUsageFlags usage) {
    return _baker->EntityFor(object, usage);
}
Ecs::Entity BakingContext::GetTemplateEntity(const std::string& path, TransformUsageFlags usage) {
    return _baker->TemplateEntity(path, usage);
}

// --- SceneBaker ---------------------------------------------------------------------------------------

SceneBaker::SceneBaker(Ecs::EntityManager& manager) : _manager(manager), _seeds(SeedsFrom(std::random_device{}())) {}

SceneBaker::SeedSource SceneBaker::SeedsFrom(uint32_t seed) {
    return [engine = std::mt19937(seed)]() mutable { return std::uniform_int_distribution<uint32_t>(0, 0x7FFFFFFEu)(engine); };
}

void SceneBaker::Attach(SceneRuntime& runtime) {
    // Both delegates hold this baker, so it must stay alive while the runtime can still raise
    // these events.
    runtime.SceneBuilt.Add(Core::Delegate<void(Scene&)>::FromCallable([this](Scene& scene) { Bake(scene); }));
    runtime.SceneUnloading.Add(Core::Delegate<void(Scene&)>::FromCallable([this](Scene& scene) { Remove(scene); }));
}

Ecs::Entity SceneBaker::EntityFor(const SceneObject& object, TransformUsageFlags usage) {
    if (!_scene) throw std::logic_error("entities are made for objects only while a scene bakes");
    Ecs::Entity& entity = _entities[Key(object)];
    if (entity.IsNull()) {
        entity = _manager.CreateEntity();
        // The section takes the id of the scene being baked, even for objects of a scratch scene,
        // so unloading the scratch scene leaves the template's entities in place.
        _manager.AddComponentData(entity, SceneSection{{}, {}, _scene->Id()});
    }
    // A first request with None makes an entity without a transform; a later Dynamic one adds it,
    // and no later request takes it off again.
    if (usage == TransformUsageFlags::Dynamic && !_manager.HasComponent<Ecs::LocalTransform>(entity)) {
        // Template children are given a Parent afterwards, so their pose is relative to it; scene
        // objects get no Parent here and need the world pose.
        const Ecs::LocalTransform pose = _inTemplate ? LocalPose(object) : WorldPose(object);
        _manager.AddComponentData(entity, pose);
        _manager.AddComponentData(entity, Ecs::LocalToWorld{{}, pose.ToMatrix()});
    }
    return entity;
}

void SceneBaker::BakeObject(const SceneObject& object) {
    BakingContext context(*this, object);
    for (const auto& component : object.Components()) {
        const BakerRegistry::BakeFunction bake = BakerRegistry::Find(*component);
        if (!bake) continue;
        try {
            bake(*component, context);
        } catch (...) {
            RethrowNamingFile();
        }
    }
}

std::string SceneBaker::CurrentFile() const {
    if (!_templateStack.empty()) return Assets::Label("Templates", _templateStack.back());
    return _scene ? _scene->File() : std::string();
}

// Call it only inside a catch block, because the bare throw picks up the exception being handled.
// With template B inside A, the inner BakeObject names B's file, and the outer one finds a file
// already set and passes the error on unchanged. Exceptions of unrelated types also leave as they
// are.
void SceneBaker::RethrowNamingFile() const {
    const std::string file = CurrentFile();
    try {
        throw;
    } catch (const AssetError& error) {
        if (file.empty() || !error.Where().File.empty()) throw;
        AssetLocation where = error.Where();
        where.File = file;
        throw AssetError(std::move(where), error.Problem());
    } catch (const std::exception& error) {
        if (file.empty()) throw;
        throw AssetError({.File = file}, error.what());
    }
}

void SceneBaker::Bake(Scene& scene) {
    _scene = &scene;
    // Template entities carry the section of the scene they were baked for and go when it is
    // removed, so each bake starts with none remembered.
    _entities.clear();
    _templates.clear();
    try {
        for (const auto& object : scene.Objects()) BakeObject(*object);
    } catch (...) {
        _scene = nullptr;
        throw;
    }
    _scene = nullptr;
}

Ecs::Entity SceneBaker::TemplateEntity(const std::string& path, TransformUsageFlags usage) {
    auto it = _templates.find(path);
    const Ecs::Entity entity = it != _templates.end() ? it->second : BakeTemplate(path);
    if (usage == TransformUsageFlags::Dynamic && !_manager.HasComponent<Ecs::LocalTransform>(entity)) {
        _manager.AddComponentData(entity, Ecs::LocalTransform{});
        _manager.AddComponentData(entity, Ecs::LocalToWorld{});
    }
    return entity;
}

Ecs::Entity SceneBaker::BakeTemplate(const std::string& path) {
    if (!_templateBuilder) throw std::logic_error("template '" + path + "' is needed but no template builder is set");
    // A template enters _templates only when finished, so a request from inside it reaches this
    // check: when A needs B and B needs A, A is found in the stack [A, B].
    if (std::find(_templateStack.begin(), _templateStack.end(), path) != _templateStack.end())
        throw std::runtime_error("template '" + path + "' refers to itself");
    SceneRuntime& runtime = _scene->Runtime();
    Scene& scratch = runtime.CreateScene("__template " + path);
    _templateStack.push_back(path);
    const bool wasInTemplate = std::exchange(_inTemplate, true);
    // Undoes the state on return and on throw alike. For B inside A the saved flag is true, so the
    // rest of A still bakes with local poses; only the outermost template puts back false.
    struct Restore {
        SceneBaker& Baker;
        SceneRuntime& Runtime;
        Scene& Scratch;
        bool WasInTemplate;
        ~Restore() {
            Baker._inTemplate = WasInTemplate;
            Baker._templateStack.pop_back();
            Runtime.UnloadScene(Scratch);
        }
    } restore{*this, runtime, scratch, wasInTemplate};

    SceneObject& root = _templateBuilder(path, runtime, scratch);
    std::vector<SceneObject*> tree;
    Collect(root, tree);
    // Gives every object an entity, even one without a baker, so the lookups below find one for
    // each.
    for (SceneObject* object : tree) EntityFor(*object, TransformUsageFlags::None);
    for (SceneObject* object : tree) BakeObject(*object);

    const Ecs::Entity rootEntity = _entities[Key(root)];
    // Waits until all bakers have run, since any of them may still give an object the transform
    // that the Parent check looks for.
    for (SceneObject* object : tree) {
        const Ecs::Entity entity = _entities[Key(*object)];
        _manager.AddComponent<Ecs::TemplateTag>(entity);
        SceneObject* parent = object->Parent();
        if (object != &root && parent && _manager.HasComponent<Ecs::LocalTransform>(entity) &&
            _manager.HasComponent<Ecs::LocalTransform>(_entities[Key(*parent)]))
            _manager.AddComponentData(entity, Ecs::Parent{{}, _entities[Key(*parent)]});
    }
    auto group = _manager.AddBuffer<Ecs::LinkedEntityGroup>(rootEntity);
    for (SceneObject* object : tree) group.Add(Ecs::LinkedEntityGroup{{}, _entities[Key(*object)]});
    _templates[path] = rootEntity;
    return rootEntity;
}

void SceneBaker::Remove(const Scene& scene) {
    const Ecs::EntityQuery query =
        _manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<SceneSection>().WithTemplates());
    // Gathered first so that nothing is destroyed while the query runs; Exists then skips any that
    // an earlier destruction already took.
    std::vector<Ecs::Entity> doomed;
    query.ForEach([&](Ecs::Entity e, const SceneSection& section) {
        if (section.SceneId == scene.Id()) doomed.push_back(e);
    });
    for (Ecs::Entity e : doomed)
        if (_manager.Exists(e)) _manager.DestroyEntityAndRemains(e);
}

}  // namespace Velmora::Scenes
