/*
 * Computes a canvas's scale and finds canvases through the hierarchy. Size and Rect build on
 * ScaleFactor, while RootCanvases relies on IsRoot to leave out nested canvases and yields the
 * back-to-front order that hit testing also walks.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Ui {

float Canvas::ScaleFactor() const {
    const float2 screen = ScreenSize();
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) return 1.0f;
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / ReferenceResolution.x);
    const float logHeight = std::log2(screen.y / ReferenceResolution.y);
    // Blending logarithms lets doubling and halving cancel: with a 1920x1080 reference, a 3840x540
    // window and a match of 0.5, the logs are 1 and -1 and the scale is 2^0 = 1, where a plain
    // average of the ratios would give 1.25.
    const float scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    // Size() divides by this result, so a zero, infinite or NaN scale becomes 1.
    return std::isfinite(scale) && scale > 0 ? scale : 1.0f;
}

bool Canvas::IsRoot() const {
    for (const Scenes::SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootOf(const Scenes::SceneObject& object) {
    Canvas* root = nullptr;
    for (const Scenes::SceneObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    return root;
}

std::vector<Canvas*> Canvas::RootCanvases(const Scenes::SceneRuntime& runtime) {
    std::vector<Canvas*> found;
    for (const auto& scene : runtime.Scenes())
        for (const auto& object : scene->Objects()) {
            if (!object->ActiveInHierarchy()) continue;
            for (const auto& component : object->Components()) {
                auto* canvas = dynamic_cast<Canvas*>(component.get());
                if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) found.push_back(canvas);
            }
        }
    // Stability keeps canvases of equal SortOrder in the order the scenes were walked.
    std::stable_sort(found.begin(), found.end(), [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    return found;
}

}  // namespace Velmora::Ui
