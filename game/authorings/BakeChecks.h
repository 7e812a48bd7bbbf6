// How bakers refuse designer data they cannot bake: an error (std::runtime_error) worded
// "<Authoring> on '<object>': <problem>", so the designer can find the object and the field. A
// refusal aborts the scene's load and takes back what was baked.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Authorings {

[[noreturn]] void RefuseBake(std::string_view authoring, const Scenes::SceneObject& object,
                             std::string_view problem);

// The template's path; an empty field is refused, since baking it would leave a null entity for a
// system to copy later.
const std::string& RequireTemplate(const Scenes::TemplateRef& field, std::string_view authoring,
                                   const Scenes::SceneObject& object, std::string_view fieldName);

}  // namespace Velmora::Authorings
