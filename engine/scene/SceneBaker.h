// Turns the authoring components of a scene's objects into entities. Every object that carries a
// component with a registered baker is baked in creation order; a baker may ask for the entity of
// another object or of a template, which is baked on first request (a template's objects become
// template entities, the root holding the linked group of the whole tree, children parented to
// their parent's entity). Every entity made gets the scene's SceneSection, which instances
// inherit, so Remove takes away everything that came from the scene, remains included.
//
// A baker refuses data by throwing; the refusal leaves as an AssetError naming the file of the
// object being baked (the template's, or the scene's) before the baker's own words, unless it
// names a file already (a refusal from a template further down).
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/BakingContext.h"
#include "engine/scene/Scene.h"

namespace Velmora::Scenes {

class SceneBaker {
public:
    // Builds the objects of a template file into the scratch scene (without callbacks) and returns
    // the root.
    using TemplateBuilder = std::function<SceneObject&(const std::string& path, SceneRuntime& runtime, Scene& scratch)>;

    explicit SceneBaker(Ecs::EntityManager& manager);

    void SetTemplateBuilder(TemplateBuilder builder) { _templateBuilder = std::move(builder); }
    // Where bakers get fresh seeds for their random generators: numbers in 0 .. 2^31 - 2,
    // different on every bake. Tests put a fixed sequence here.
    using SeedSource = std::function<uint32_t()>;
    void SetSeedSource(SeedSource source) { _seeds = std::move(source); }
    // A source whose sequence is fixed by `seed`, in the same range.
    static SeedSource SeedsFrom(uint32_t seed);
    uint32_t NextSeed() { return _seeds(); }
    // Bakes on every scene load and removes on every unload of the runtime's scenes.
    void Attach(SceneRuntime& runtime);

    void Bake(Scene& scene);
    // Destroys every entity carrying the scene's section, templates and remains included.
    void Remove(const Scene& scene);

    Ecs::EntityManager& Manager() const { return _manager; }
    Ecs::Entity EntityFor(const SceneObject& object, TransformUsageFlags usage);
    Ecs::Entity TemplateEntity(const std::string& path, TransformUsageFlags usage);

    // The file of the objects being baked: the template's, else the scene's (empty when made in
    // code).
    std::string CurrentFile() const;

private:
    void BakeObject(const SceneObject& object);
    Ecs::Entity BakeTemplate(const std::string& path);
    [[noreturn]] void RethrowNamingFile() const;

    Ecs::EntityManager& _manager;
    TemplateBuilder _templateBuilder;
    SeedSource _seeds;
    Scene* _scene = nullptr;  // the scene being baked
    std::unordered_map<uint64_t, Ecs::Entity> _entities;
    std::unordered_map<std::string, Ecs::Entity> _templates;
    std::vector<std::string> _templateStack;  // to refuse a template that contains itself
    bool _inTemplate = false;
};

}  // namespace Velmora::Scenes
