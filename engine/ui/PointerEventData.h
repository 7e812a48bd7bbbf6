// What a pointer event tells its handler. Positions are window pixels.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Ui {

class Graphic;

// One hit of a pointer ray: the graphic's object, topmost first.
struct RaycastResult {
    Scenes::SceneObject* Object = nullptr;
    Graphic* Target = nullptr;
    float2 ScreenPosition{0.0f};
    int Depth = 0;  // drawing order: higher is drawn later, on top
    bool IsValid() const { return Object != nullptr; }
};

struct PointerEventData {
    int PointerId = 0;
    float2 Position{0.0f};
    float2 Delta{0.0f};  // since the previous frame
    float2 PressPosition{0.0f};
    // The object that received the press (the handler of down or, lacking one, of click).
    Scenes::SceneObject* PointerPress = nullptr;
    // The handler of drag above the press's hit, from the press to the release; Dragging tells
    // whether the drag has begun.
    Scenes::SceneObject* PointerDrag = nullptr;
    bool Dragging = false;
    bool EligibleForClick = false;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
};

}  // namespace Velmora::Ui
