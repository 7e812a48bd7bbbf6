// A live canvas of 800 x 600 units on a window of the same size (one pixel per unit, so window
// pixel y = 600 - canvas y), and helpers to hang elements on it and feed the pointer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace Velmora::Tests {

class UiTestScene {
public:
    UiTestScene() {
        canvas.ReferenceResolution = {800, 600};
        canvas.SetScreenSize({800, 600});
        canvasObject.AddComponent<Ui::RectTransform>();
        runtime.Activate(canvasObject);
    }

    // An element whose rectangle is `rect` (x, y of the lower-left corner, canvas units, relative
    // to the parent's lower-left corner), with an image unless told otherwise.
    Scenes::SceneObject& Element(const std::string& name, Scenes::SceneObject* parent, Ui::UiRect rect, bool image = true) {
        Scenes::SceneObject& object = runtime.CreateObject(scene, name, parent ? parent : &canvasObject);
        auto& transform = object.AddComponent<Ui::RectTransform>();
        transform.AnchorMin = transform.AnchorMax = float2(0.0f);
        transform.Pivot = float2(0.0f);
        transform.AnchoredPosition = {rect.X, rect.Y};
        transform.SizeDelta = {rect.Width, rect.Height};
        if (image) object.AddComponent<Ui::Image>();
        return object;
    }

    // Canvas units to window pixels on this canvas.
    static float2 Pixel(float x, float y) { return {x, 600.0f - y}; }

    void Pointer(float x, float y, bool pressed) { events.ProcessPointer(0, Pixel(x, y), pressed); }
    void Tap(float x, float y) {
        Pointer(x, y, true);
        Pointer(x, y, false);
    }

    Render::DrawList2D Draw() {
        Render::DrawList2D list;
        Ui::UiRenderer::Build(runtime, {800, 600}, list);
        return list;
    }

    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Ui");
    Scenes::SceneObject& canvasObject = runtime.CreateObject(scene, "Canvas");
    Ui::Canvas& canvas = canvasObject.AddComponent<Ui::Canvas>();
    Ui::EventSystem events{runtime};
};

}  // namespace Velmora::Tests
