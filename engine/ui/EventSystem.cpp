#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Ui {

namespace {

std::vector<std::pair<const Scenes::SceneRuntime*, EventSystem*>>& Systems() {
    static std::vector<std::pair<const Scenes::SceneRuntime*, EventSystem*>> systems;
    return systems;
}

void Hit(Scenes::SceneObject& object, float2 position, bool blocks, int& depth, std::vector<RaycastResult>& hits) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components())
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->Enabled()) blocks = blocks && group->BlocksRaycasts;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        const int order = depth++;
        if (!blocks || !graphic->RaycastTarget) continue;
        const RectTransform* rect = graphic->Rect();
        if (rect && rect->ContainsScreenPoint(position)) hits.push_back({&object, graphic, position, order});
    }
    for (Scenes::SceneObject* child : object.ChildObjects()) Hit(*child, position, blocks, depth, hits);
}

bool Handles(Scenes::Component& component) {
    // A component stays enabled until the frame's end after Destroy, but must hear nothing more.
    return component.IsActiveAndEnabled() && !component.IsDestroyRequested() && CanvasGroup::IsInteractable(component.Owner());
}

template <class H>
std::vector<H*> HandlersOn(Scenes::SceneObject& object) {
    std::vector<H*> found;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<H*>(component.get()); handler && Handles(*component)) found.push_back(handler);
    return found;
}

template <class H>
Scenes::SceneObject* FindHandler(Scenes::SceneObject* start) {
    for (Scenes::SceneObject* o = start; o; o = o->Parent())
        if (!HandlersOn<H>(*o).empty()) return o;
    return nullptr;
}

template <class H, class F>
void Execute(Scenes::SceneObject* target, F&& call) {
    if (!target) return;
    for (H* handler : HandlersOn<H>(*target)) call(*handler);
}

}  // namespace

EventSystem::EventSystem(Scenes::SceneRuntime& runtime) : _runtime(runtime) { Systems().emplace_back(&runtime, this); }

EventSystem::~EventSystem() {
    auto& systems = Systems();
    std::erase_if(systems, [this](const auto& entry) { return entry.second == this; });
}

EventSystem* EventSystem::Of(const Scenes::SceneRuntime& runtime) {
    for (const auto& [owner, system] : Systems())
        if (owner == &runtime) return system;
    return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Scenes::SceneRuntime& runtime, float2 position) {
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (Canvas* canvas : Canvas::RootCanvases(runtime)) {
        LayoutRebuilder::RebuildDirty(canvas->Owner());
        const Scenes::SceneObject* parent = canvas->Owner().Parent();
        Hit(canvas->Owner(), position, !parent || CanvasGroup::BlocksRaycastsAt(*parent), depth, hits);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.Depth > b.Depth; });
    return hits;
}

std::vector<RaycastResult> EventSystem::RaycastAll(float2 position) const { return RaycastAll(_runtime, position); }

void EventSystem::Refresh(PointerState& state) {
    PointerEventData& data = state.Data;
    data.PointerCurrentRaycast.Object = state.CurrentHit.Get();
    data.PointerCurrentRaycast.Target = data.PointerCurrentRaycast.Object ? state.CurrentGraphic.Get() : nullptr;
    data.PointerPressRaycast.Object = state.PressHit.Get();
    data.PointerPressRaycast.Target = data.PointerPressRaycast.Object ? state.PressGraphic.Get() : nullptr;
    data.PointerPress = state.Press.Get();
    data.PointerDrag = state.Drag.Get();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    if (it == _pointers.end() || !it->second.Known) return nullptr;
    Refresh(it->second);
    return &it->second.Data;
}

void EventSystem::ProcessPointer(int pointerId, float2 position, bool pressed) {
    PointerState& state = _pointers[pointerId];
    PointerEventData& data = state.Data;
    data.PointerId = pointerId;
    data.Delta = state.Known ? position - data.Position : float2(0.0f);
    data.Position = position;
    state.Known = true;
    const std::vector<RaycastResult> hits = RaycastAll(position);
    data.PointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    state.CurrentHit = data.PointerCurrentRaycast.Object;
    state.CurrentGraphic = data.PointerCurrentRaycast.Target;
    Scenes::SceneObject* over = data.PointerCurrentRaycast.Object;

    data.PointerPressRaycast.Object = state.PressHit.Get();
    data.PointerPressRaycast.Target = data.PointerPressRaycast.Object ? state.PressGraphic.Get() : nullptr;

    const bool wasPressed = state.Pressed;
    state.Pressed = pressed;
    if (pressed && !wasPressed) {
        data.PressPosition = position;
        data.PointerPressRaycast = data.PointerCurrentRaycast;
        state.PressHit = data.PointerPressRaycast.Object;
        state.PressGraphic = data.PointerPressRaycast.Target;
        data.EligibleForClick = true;
        data.Dragging = false;
        data.Delta = float2(0.0f);
        data.PointerDrag = FindHandler<IDragHandler>(over);
        state.Drag = data.PointerDrag;
        Scenes::SceneObject* press = FindHandler<IPointerDownHandler>(over);
        data.PointerPress = press ? press : FindHandler<IPointerClickHandler>(over);
        state.Press = data.PointerPress;
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }

    if (pressed) {
        Scenes::SceneObject* drag = state.Drag.Get();
        data.PointerDrag = drag;
        data.PointerPress = state.Press.Get();
        if (drag && !data.Dragging && glm::distance(position, data.PressPosition) >= DragThreshold) {
            data.Dragging = true;
            data.EligibleForClick = false;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            if (Scenes::SceneObject* press = state.Press.Get(); press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                state.Press = nullptr;
                data.PointerPress = nullptr;
            }
        }
        if (data.Dragging && drag && (data.Delta.x != 0 || data.Delta.y != 0))
            Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
        return;
    }

    if (!wasPressed) return;
    Scenes::SceneObject* press = state.Press.Get();
    data.PointerPress = press;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (press && data.EligibleForClick && FindHandler<IPointerClickHandler>(over) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.Dragging && state.Drag.Get()) {
        Execute<IDropHandler>(FindHandler<IDropHandler>(over), [&](IDropHandler& h) { h.OnDrop(data); });
        Execute<IEndDragHandler>(state.Drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    state.Press = nullptr;
    state.Drag = nullptr;
    data.PointerPress = nullptr;
    data.PointerDrag = nullptr;
    data.Dragging = false;
    data.EligibleForClick = false;
}

}  // namespace Velmora::Ui
