#include "game/authorings/BakeChecks.h"

#include <stdexcept>

namespace Velmora::Authorings {

void RefuseBake(std::string_view authoring, const Scenes::SceneObject& object, std::string_view problem) {
    throw std::runtime_error(std::string(authoring) + " on '" + object.Name() + "': " + std::string(problem));
}

const std::string& RequireTemplate(const Scenes::TemplateRef& field, std::string_view authoring,
                                   const Scenes::SceneObject& object, std::string_view fieldName) {
    if (field.IsEmpty()) RefuseBake(authoring, object, std::string(fieldName) + " names no template");
    return field.Path;
}

void RequireTemplateCarries(std::string_view authoring, const Scenes::SceneObject& object, std::string_view fieldName,
                            const std::string& path, std::initializer_list<TemplateNeed> needs, std::string_view why) {
    std::string missing;
    for (const TemplateNeed& need : needs)
        if (!need.Has) missing += (missing.empty() ? "" : ", ") + std::string(need.Component);
    if (missing.empty()) return;
    RefuseBake(authoring, object,
               std::string(fieldName) + " '" + path + "' lacks " + missing + ", " + std::string(why));
}

}  // namespace Velmora::Authorings
