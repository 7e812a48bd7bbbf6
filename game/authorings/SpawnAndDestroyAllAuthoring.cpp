/*
 * Bakes a list of templates into a FirstTimeSpawnBuffer in three passes: check every reference,
 * bake the templates into a local vector, then fill the buffer.
 */
#include "game/authorings/SpawnAndDestroyAllAuthoring.h"

#include <string>

#include "game/authorings/BakeChecks.h"
#include "game/components/SpawnerComponents.h"

namespace Velmora::Authorings {

void SpawnAndDestroyAllBaker::Bake(const SpawnAndDestroyAllAuthoring& authoring) {
    const std::vector<Scenes::TemplateRef>& templates = authoring.Templates;
    // The whole list is checked before the first template is baked. The index goes into the field
    // name, so the third entry is Templates[2].
    for (size_t i = 0; i < templates.size(); ++i)
        RequireTemplate(templates[i], "SpawnAndDestroyAllAuthoring", authoring.Owner(),
                        "Templates[" + std::to_string(i) + "]");

    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::None);
    std::vector<Ecs::Entity> copies;
    copies.reserve(templates.size());
    for (const Scenes::TemplateRef& ref : templates)
        copies.push_back(GetTemplateEntity(ref.Path, Scenes::TransformUsageFlags::Dynamic));
    // Fetched after the template bakes, which may move entities between chunks.
    auto list = AddBuffer<Components::FirstTimeSpawnBuffer>(entity);
    // Keeps list order and duplicates; an empty list leaves an empty buffer.
    for (const Ecs::Entity copy : copies) list.Add(Components::FirstTimeSpawnBuffer{{}, copy});
}

}  // namespace Velmora::Authorings
