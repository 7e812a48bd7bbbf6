/*
 * Folds the enabled groups from an object up to its topmost ancestor into one answer. The three
 * queries share one walk and differ in what they combine; with no group on the way they give 1,
 * true and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Velmora::Ui {

namespace {

template <class F>
void EachGroup(const Scenes::SceneObject& object, F&& visit) {
    for (const Scenes::SceneObject* o = &object; o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->Enabled()) visit(*group);
}

}  // namespace

float CanvasGroup::AlphaOf(const Scenes::SceneObject& object) {
    float alpha = 1.0f;
    // A group at 0.5 inside another at 0.5 gives 0.25.
    EachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha; });
    return alpha;
}

bool CanvasGroup::IsInteractable(const Scenes::SceneObject& object) {
    bool result = true;
    EachGroup(object, [&](const CanvasGroup& g) { result = result && g.Interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const Scenes::SceneObject& object) {
    bool result = true;
    EachGroup(object, [&](const CanvasGroup& g) { result = result && g.BlocksRaycasts; });
    return result;
}

}  // namespace Velmora::Ui
