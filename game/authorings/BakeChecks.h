// How bakers refuse designer data they cannot bake: an error (std::runtime_error) worded
// "<Authoring> on '<object>': <problem>", so the designer can find the object and the field. A
// refusal aborts the scene's load and takes back what was baked.
#pragma once

#include <initializer_list>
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

// One component a system relies on finding on every copy of a template: whether the baked
// template has it, and its name for the refusal.
struct TemplateNeed {
    bool Has = false;
    std::string_view Component;
};

// Refuses, naming every missing component at once, a template that lacks what a system will use on
// its copies: "<field> '<path>' lacks A, B, <why>". Templates bake in full on first request, so
// the caller can ask what the template carries.
void RequireTemplateCarries(std::string_view authoring, const Scenes::SceneObject& object, std::string_view fieldName,
                            const std::string& path, std::initializer_list<TemplateNeed> needs, std::string_view why);

}  // namespace Velmora::Authorings
