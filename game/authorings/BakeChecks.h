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

// The components a template lacks out of those its users need, gathered one by one:
//
//   MissingComponents missing;
//   missing.Note(HasComponent<DestroyTag>(shot), "DestroyTag");
//   RefuseIfLacking(missing, "AttackerLimbSpawnerAuthoring", Object(), "Templates[0] 'Limbs/Bow'",
//                   "which every shot switches off on its copy");
class MissingComponents {
public:
    void Note(bool has, std::string_view name);
    bool Empty() const { return _names.empty(); }
    // Comma-separated, in the order noted.
    const std::string& Names() const { return _names; }

private:
    std::string _names;
};

// Refuses the bake as "<subject> lacks <names>, <why>" unless nothing is missing.
void RefuseIfLacking(const MissingComponents& missing, std::string_view authoring, const Scenes::SceneObject& object,
                     std::string_view subject, std::string_view why);

}  // namespace Velmora::Authorings
