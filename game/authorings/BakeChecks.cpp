/*
 * Turns unusable designer data into exceptions. RequireTemplate and RefuseIfLacking either return
 * normally or end in RefuseBake, whose throw leaves the calling Bake, so code after them can rely
 * on what was checked.
 */
#include "game/authorings/BakeChecks.h"

#include <stdexcept>

namespace Velmora::Authorings {

void RefuseBake(std::string_view authoring, const Scenes::SceneObject& object, std::string_view problem) {
    throw std::runtime_error(std::string(authoring) + " on '" + object.Name() + "': " + std::string(problem));
}

// The result refers into `field`, so it is valid only while the authoring's field lives unchanged.
const std::string& RequireTemplate(const Scenes::TemplateRef& field, std::string_view authoring,
                                   const Scenes::SceneObject& object, std::string_view fieldName) {
    if (field.IsEmpty()) RefuseBake(authoring, object, std::string(fieldName) + " names no template");
    return field.Path;
}

void MissingComponents::Note(bool has, std::string_view name) {
    if (has) return;
    // Noting A as missing, B as present and C as missing gives "A, C".
    if (!_names.empty()) _names += ", ";
    _names += name;
}

void RefuseIfLacking(const MissingComponents& missing, std::string_view authoring, const Scenes::SceneObject& object,
                     std::string_view subject, std::string_view why) {
    if (missing.Empty()) return;
    RefuseBake(authoring, object, std::string(subject) + " lacks " + missing.Names() + ", " + std::string(why));
}

}  // namespace Velmora::Authorings
