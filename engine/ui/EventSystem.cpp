/*
 * Turns per-frame pointer and navigation reports into handler calls on scene objects. A pointer
 * report casts into the root canvases, takes the topmost hit, walks up from it to find handlers,
 * and compares the new button state with the stored one to tell press, hold and release apart.
 * Navigation keeps one selected object and moves it by comparing rectangle centres on screen.
 * Handlers may destroy objects while an event is being sent, so what must outlive a call is kept
 * in handles and read again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Ui {

namespace {

// Maps each runtime's address to its event system for Of(). Entries are added by the constructor
// and removed by the destructor, so a lookup does not return a system that is already gone.
std::vector<std::pair<const Scenes::SceneRuntime*, EventSystem*>>& Systems() {
    static std::vector<std::pair<const Scenes::SceneRuntime*, EventSystem*>> systems;
    return systems;
}

// Walks a subtree in drawing order, parent before children. `blocks` is passed by value, so a
// group's setting reaches its own subtree but not its siblings, while `depth` is shared by
// reference and keeps counting across the whole cast.
void Hit(Scenes::SceneObject& object, float2 position, bool blocks, int& depth, std::vector<RaycastResult>& hits) {
    // An inactive object ends the walk here, which leaves out its descendants as well.
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components())
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->Enabled()) blocks = blocks && group->BlocksRaycasts;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // The number is taken before the raycast filters, so it is the graphic's place in drawing
        // order whether or not it can be hit.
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
    // Handlers are gathered before the first is called, so one that adds or removes components
    // does not disturb a loop over the object's component list.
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
    // Null is accepted, so callers can pass on the result of FindHandler or a handle without
    // testing it.
    if (!target) return;
    for (H* handler : HandlersOn<H>(*target)) call(*handler);
}

// A selectable the keyboard may select: one a tap could reach.
bool Navigable(const Selectable& selectable) {
    return selectable.KeyNavigation && selectable.IsActiveAndEnabled() && !selectable.IsDestroyRequested() && selectable.IsInteractable() &&
           CanvasGroup::BlocksRaycastsAt(selectable.Owner()) && Canvas::RootOf(selectable.Owner());
}

const Selectable* NavigableOn(const Scenes::SceneObject& object) {
    for (const auto& component : object.Components())
        if (const auto* selectable = dynamic_cast<const Selectable*>(component.get()); selectable && Navigable(*selectable)) return selectable;
    return nullptr;
}

// Window pixels turned y up, so that "up" on the keys is up on the screen.
float2 CentreOf(const Selectable& selectable) {
    const RectTransform* rect = selectable.Owner().GetComponent<RectTransform>();
    if (!rect) return float2(0.0f);
    const Render::Rect2D screen = rect->ScreenRect();
    // A rectangle with Y 100 and height 40 has its centre at 120, returned as -120.
    return {screen.X + screen.Width * 0.5f, -(screen.Y + screen.Height * 0.5f)};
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
        // A dirty layout would leave rectangles in old positions, so it is rebuilt before they are
        // tested.
        LayoutRebuilder::RebuildDirty(canvas->Owner());
        const Scenes::SceneObject* parent = canvas->Owner().Parent();
        // Hit sees groups from the canvas object downwards; those above it are folded into the
        // starting value here.
        Hit(canvas->Owner(), position, !parent || CanvasGroup::BlocksRaycastsAt(*parent), depth, hits);
    }
    // The walk runs back to front, so the order is reversed: a panel at depth 0 and a button on it
    // at depth 1 come out button first.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.Depth > b.Depth; });
    return hits;
}

std::vector<RaycastResult> EventSystem::RaycastAll(float2 position) const { return RaycastAll(_runtime, position); }

void EventSystem::Refresh(PointerState& state) {
    PointerEventData& data = state.Data;
    data.PointerCurrentRaycast.Object = state.CurrentHit.Get();
    // The graphic is reported only together with its object, so a reader does not get a target
    // without the object it was hit on.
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
    // A first report has no earlier position to measure from, so its delta is zero.
    data.Delta = state.Known ? position - data.Position : float2(0.0f);
    data.Position = position;
    state.Known = true;
    const std::vector<RaycastResult> hits = RaycastAll(position);
    data.PointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    state.CurrentHit = data.PointerCurrentRaycast.Object;
    state.CurrentGraphic = data.PointerCurrentRaycast.Target;
    Scenes::SceneObject* over = data.PointerCurrentRaycast.Object;

    // The press happened in an earlier report, and what it hit may have been destroyed since; the
    // raw pointers are renewed from the handles before a handler can read them.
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
        // A pointer can land far from where it was last reported, as a touch does; that jump is
        // not movement made while pressed.
        data.Delta = float2(0.0f);
        // The drag target is looked up from the hit on its own, so it may be a different object
        // from the pressed one, such as a scrolling parent around a button.
        data.PointerDrag = FindHandler<IDragHandler>(over);
        state.Drag = data.PointerDrag;
        Scenes::SceneObject* press = FindHandler<IPointerDownHandler>(over);
        data.PointerPress = press ? press : FindHandler<IPointerClickHandler>(over);
        state.Press = data.PointerPress;
        // The handles are stored before this call, so whatever a down handler destroys shows up
        // when they are read below.
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }

    if (pressed) {
        Scenes::SceneObject* drag = state.Drag.Get();
        data.PointerDrag = drag;
        data.PointerPress = state.Press.Get();
        // The distance is measured from the press, not summed over frames: with a threshold of 10,
        // an offset of (6, 8) is exactly 10 and starts the drag.
        if (drag && !data.Dragging && glm::distance(position, data.PressPosition) >= DragThreshold) {
            data.Dragging = true;
            data.EligibleForClick = false;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // Read again because OnBeginDrag has just run. Clearing the press after its pointer up
            // keeps the release from sending a second one.
            if (Scenes::SceneObject* press = state.Press.Get(); press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                state.Press = nullptr;
                data.PointerPress = nullptr;
            }
        }
        // Not an else branch: the frame that begins a drag also sends OnDrag, with that frame's
        // delta rather than the whole way since the press.
        if (data.Dragging && drag && (data.Delta.x != 0 || data.Delta.y != 0))
            Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
        return;
    }

    if (!wasPressed) return;
    Scenes::SceneObject* press = state.Press.Get();
    data.PointerPress = press;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler is searched from the release's hit, so letting go over another child of
    // the same button still clicks, and letting go elsewhere does not.
    if (press && data.EligibleForClick && FindHandler<IPointerClickHandler>(over) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Drop comes before end drag, so the drag handler can already see what the drop did. The
    // handle is read again for the second call because a drop handler may destroy the dragged
    // object.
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

Scenes::SceneObject* EventSystem::Selected() const {
    Scenes::SceneObject* selected = _selected.Get();
    // Checked on each call rather than stored, so an object that is disabled or hidden behind a
    // group stops counting as selected at once.
    return selected && NavigableOn(*selected) ? selected : nullptr;
}

void EventSystem::SetSelected(Scenes::SceneObject* object) { _selected = object; }

EventSystem::Direction EventSystem::DirectionOf(float2 move) {
    constexpr float Threshold = 0.5f;
    if (std::abs(move.x) < Threshold && std::abs(move.y) < Threshold) return Direction::None;
    // A tie goes to the horizontal axis: (0.6, -0.6) is Right, while (0.3, -0.7) is Down.
    if (std::abs(move.x) >= std::abs(move.y)) return move.x > 0 ? Direction::Right : Direction::Left;
    return move.y > 0 ? Direction::Up : Direction::Down;
}

Scenes::SceneObject* EventSystem::FirstSelectable() const {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases(_runtime);
    // Canvases come in drawing order, so walking backwards starts with the topmost.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        for (const Selectable* selectable : (*canvas)->Owner().GetComponentsInChildren<Selectable>())
            if (Navigable(*selectable)) return &selectable->Owner();
    return nullptr;
}

Scenes::SceneObject* EventSystem::NextSelectable(Scenes::SceneObject& from, Direction direction) const {
    const Selectable* current = NavigableOn(from);
    if (!current) return nullptr;
    const float2 way = direction == Direction::Left ? float2(-1, 0)
                       : direction == Direction::Right ? float2(1, 0)
                       : direction == Direction::Up ? float2(0, 1)
                                                    : float2(0, -1);
    const float2 origin = CentreOf(*current);
    Scenes::SceneObject* best = nullptr;
    float bestScore = 0.0f;
    for (Canvas* canvas : Canvas::RootCanvases(_runtime))
        for (const Selectable* candidate : canvas->Owner().GetComponentsInChildren<Selectable>()) {
            if (candidate == current || &candidate->Owner() == &from || !Navigable(*candidate)) continue;
            const float2 offset = CentreOf(*candidate) - origin;
            const float along = glm::dot(way, offset);
            // Drops candidates behind or exactly beside the origin, and those at the same point,
            // whose zero offset would make the division below 0/0.
            if (along <= 0.0f) continue;
            // Favours what is both near and straight ahead: going right, an offset of (100, 0)
            // scores 100/10000 = 0.01, and (60, 80), equally far, scores 0.006. Equal scores keep
            // the candidate found first.
            const float score = along / glm::dot(offset, offset);
            if (score > bestScore) {
                bestScore = score;
                best = &candidate->Owner();
            }
        }
    return best;
}

void EventSystem::Move(Direction direction) {
    // Positions are compared, so they must be this frame's, as they are for pointer hits.
    for (Canvas* canvas : Canvas::RootCanvases(_runtime)) LayoutRebuilder::RebuildDirty(canvas->Owner());
    Scenes::SceneObject* selected = Selected();
    if (!selected) {
        _selected = FirstSelectable();
        return;
    }
    if (Scenes::SceneObject* next = NextSelectable(*selected, direction)) _selected = next;
}

void EventSystem::ProcessNavigation(float2 move, int submits, float unscaledDelta) {
    // A panel that closed and opens again starts with nothing selected, so a confirm held over
    // from before cannot pick at once.
    if (!Selected()) _selected = nullptr;
    const Direction direction = DirectionOf(move);
    // A change of direction, including release to None, restarts the timing, and a new direction
    // moves at once without waiting for the delay.
    if (direction != _held) {
        _held = direction;
        _heldFor = 0.0f;
        _nextRepeat = RepeatDelay;
        if (direction != Direction::None) Move(direction);
    } else if (direction != Direction::None) {
        _heldFor += unscaledDelta;
        // One repeat a frame at most: a stalled frame should not skip across the panel.
        if (_heldFor >= _nextRepeat) {
            Move(direction);
            // Counted from the time reached, not from the missed deadline, so late frames build up
            // no backlog. With the defaults and frames of 0.2 s, the first repeat comes at 0.6 and
            // the next is due at 0.7, taken at 0.8.
            _nextRepeat = _heldFor + RepeatRate;
        }
    }
    for (int i = 0; i < submits; ++i) {
        // Looked up for each confirm, since the previous one's handler may have closed the panel
        // or changed the selection.
        Scenes::SceneObject* selected = Selected();
        if (!selected) {
            _selected = FirstSelectable();
            continue;
        }
        Execute<ISubmitHandler>(selected, [](ISubmitHandler& h) { h.OnSubmit(); });
    }
}

}  // namespace Velmora::Ui
