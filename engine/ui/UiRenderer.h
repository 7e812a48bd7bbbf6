// Turns the interface into a draw list each frame: every root canvas, sized to the window, by
// sort order; inside a canvas, hierarchy order, each object's graphics before its children. Dirty
// layouts are rebuilt first. Inactive objects, disabled graphics and subtrees whose group alpha is
// 0 add nothing.
#pragma once

#include "engine/render/Draw2D.h"

namespace Velmora::Scenes {
class SceneRuntime;
}

namespace Velmora::Ui {

class Canvas;

class UiRenderer {
public:
    static void Build(const Scenes::SceneRuntime& runtime, float2 windowSize, Render::DrawList2D& list);
    // One canvas as it is sized now.
    static void BuildCanvas(Canvas& canvas, Render::DrawList2D& list);
};

}  // namespace Velmora::Ui
