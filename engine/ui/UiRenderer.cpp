/*
 * Walks each root canvas's objects depth first and lets their graphics populate one shared draw
 * list. Opacity travels down the recursion as the product of the group alphas met on the way.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Velmora::Ui {

namespace {

void Draw(Scenes::SceneObject& object, DrawContext& context, float alpha) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components())
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->Enabled()) alpha *= group->Alpha;
    if (alpha <= 0.0f) return;
    // One context serves the whole walk and a child's visit leaves its own alpha in it, so each
    // object sets it before its graphics read it.
    context.Alpha = alpha;
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsActiveAndEnabled()) graphic->Populate(context);
    for (Scenes::SceneObject* child : object.ChildObjects()) Draw(*child, context, alpha);
}

}  // namespace

void UiRenderer::BuildCanvas(Canvas& canvas, Render::DrawList2D& list) {
    LayoutRebuilder::RebuildDirty(canvas.Owner());
    DrawContext context{list, canvas, 1.0f};
    // Groups above the canvas count too.
    float alpha = 1.0f;
    if (Scenes::SceneObject* parent = canvas.Owner().Parent()) alpha = CanvasGroup::AlphaOf(*parent);
    Draw(canvas.Owner(), context, alpha);
}

void UiRenderer::Build(const Scenes::SceneRuntime& runtime, float2 windowSize, Render::DrawList2D& list) {
    for (Canvas* canvas : Canvas::RootCanvases(runtime)) {
        canvas->SetScreenSize(windowSize);
        BuildCanvas(*canvas, list);
    }
}

}  // namespace Velmora::Ui
