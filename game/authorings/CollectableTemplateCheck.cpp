/*
 * Ends a drop table's bake with an error naming the field and template path when the caller's own
 * component test failed; otherwise it returns and does nothing.
 */
#include "game/authorings/CollectableTemplateCheck.h"

#include "game/authorings/BakeChecks.h"

namespace Velmora::Authorings {

void RequireCollectableTemplate(bool isCollectable, std::string_view authoring, const Scenes::SceneObject& object,
                                std::string_view fieldName, const std::string& path) {
    if (isCollectable) return;
    RefuseBake(authoring, object,
               std::string(fieldName) + " '" + path +
                   "' is no collectable (it needs CollectableAuthoring): its drops could never be picked up");
}

}  // namespace Velmora::Authorings
