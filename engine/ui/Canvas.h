// The root of an interface tree: everything below it with a RectTransform is laid out in canvas
// units and drawn in hierarchy order (later siblings on top). The canvas fills the window; its
// units follow the reference resolution, scaled to the window by
//   scale = 2 ^ lerp(log2(window width / reference width), log2(window height / reference height),
//                    MatchWidthOrHeight)
// so a design made for the reference keeps its proportions on small and large windows (0 keeps
// the width in view, 1 the height). Canvases are drawn by SortOrder, then in scene order.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace Velmora::Scenes {
class SceneObject;
class SceneRuntime;
}  // namespace Velmora::Scenes

namespace Velmora::Ui {

class Canvas : public Scenes::Component {
public:
    float2 ReferenceResolution{1920.0f, 1080.0f};
    float MatchWidthOrHeight = 0.0f;
    int32_t SortOrder = 0;

    // The window in pixels; the renderer sets it every frame (until then the reference size).
    void SetScreenSize(float2 pixels) { _screen = pixels; }
    float2 ScreenSize() const { return _screen.x > 0 && _screen.y > 0 ? _screen : ReferenceResolution; }
    // Window pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in its own units.
    float2 Size() const { return ScreenSize() / ScaleFactor(); }
    UiRect Rect() const { return {0, 0, Size().x, Size().y}; }

    // Whether this canvas lies under no other canvas.
    bool IsRoot() const;
    // The outermost canvas at or above the object, or null.
    static Canvas* RootOf(const Scenes::SceneObject& object);
    // The root canvases of every loaded scene that are active and enabled, in drawing order.
    static std::vector<Canvas*> RootCanvases(const Scenes::SceneRuntime& runtime);

private:
    float2 _screen{0.0f};
};

}  // namespace Velmora::Ui
