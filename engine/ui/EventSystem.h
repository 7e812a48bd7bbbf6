// Pointers for the interface. The input layer reports every pointer once a frame, in window
// pixels, with whether its button (or touch) is down; the event system hits the interface with it
// and sends the events of EventHandlers.h:
//   press      pointer down to the nearest down handler at or above the topmost hit; the pressed
//              object is that handler, or lacking one the nearest click handler
//   move       once the pointer has gone DragThreshold pixels from the press with a drag handler
//              above the press's hit: begin drag, then drag every frame the pointer moves (also the
//              frame dragging begins); a drag ends the chance of a click (and, when the dragged
//              object is not the pressed one, sends the pressed one its pointer up at once)
//   release    pointer up to the pressed object; a click when the release's hit leads to the same
//              click handler and no drag began; while dragging an object that still exists, drop
//              to the nearest drop handler above the release's topmost hit, then end drag to it
// Hits: graphics with RaycastTarget, active and enabled, whose rectangle holds the pointer and
// over which every canvas group blocks rays; the one drawn last is the topmost. Handlers are
// active, enabled components in interactable groups, not yet destroyed; others are passed over on
// the way up.
// Layouts are rebuilt before hits are taken.
//
// Keyboard and gamepad reach the interface through a selection: one selectable (button, toggle,
// slider) at a time, tinted with its SelectedColor. Once a frame the input layer reports the
// direction held and how many confirms came:
//   move       the first frame a direction is held, then after RepeatDelay and every RepeatRate
//              seconds of real time while it stays held, the selection goes to the selectable
//              that lies most nearly that way (the largest dot(direction, offset) / |offset|^2
//              between rectangle centres); with none that way it stays
//   submit     ISubmitHandler on the selected object (a button clicks, a toggle flips)
// Only selectables that could take a tap are selected: active, enabled, interactable and under
// groups that block rays (so a hidden or fading panel is passed over), and that take part in
// navigation (Selectable::Navigation, off for a control always on screen that the keys should not
// wander onto, such as a corner button of the HUD); a selection that stops taking input is
// dropped. While nothing is selected, the first move or confirm selects the first one, in
// hierarchy order on the topmost canvas, and does nothing else, so a confirm never lands on
// something the player has not seen selected. Not tied to any input library.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace Velmora::Scenes {
class SceneRuntime;
}

namespace Velmora::Ui {

class EventSystem {
public:
    explicit EventSystem(Scenes::SceneRuntime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system made for the runtime, or null.
    static EventSystem* Of(const Scenes::SceneRuntime& runtime);

    float DragThreshold = 10.0f;  // window pixels

    // One pointer's state this frame (pointer ids are the input layer's: 0 for the mouse, touch
    // ids otherwise).
    void ProcessPointer(int pointerId, float2 position, bool pressed);
    // Every hit at a window pixel, topmost first.
    std::vector<RaycastResult> RaycastAll(float2 position) const;
    static std::vector<RaycastResult> RaycastAll(const Scenes::SceneRuntime& runtime, float2 position);
    // What the event system knows of a pointer, or null before its first report. Objects and
    // graphics destroyed since the report read as null.
    const PointerEventData* Pointer(int pointerId) const;

    float RepeatDelay = 0.5f;  // seconds a direction is held before it repeats
    float RepeatRate = 0.1f;   // seconds between repeats
    // The keyboard's and gamepads' state this frame: `move` is the direction held (y up; below
    // 0.5 on both axes is none, otherwise the longer axis counts), `submits` the confirms pressed
    // since the last call, `unscaledDelta` the frame's real time.
    void ProcessNavigation(float2 move, int submits, float unscaledDelta);
    // The selected object while it can still take input, else null.
    Scenes::SceneObject* Selected() const;
    void SetSelected(Scenes::SceneObject* object);

private:
    struct PointerState {
        PointerEventData Data;
        bool Known = false;
        bool Pressed = false;
        Scenes::Handle<Scenes::SceneObject> Press;
        Scenes::Handle<Scenes::SceneObject> Drag;
        // What the press and the last report hit, so the data kept between reports never points
        // at something freed.
        Scenes::Handle<Scenes::SceneObject> PressHit;
        Scenes::Handle<Graphic> PressGraphic;
        Scenes::Handle<Scenes::SceneObject> CurrentHit;
        Scenes::Handle<Graphic> CurrentGraphic;
    };

    // Points the kept data at what still exists of what the handles name.
    static void Refresh(PointerState& state);

    enum class Direction : uint8_t { None, Left, Right, Up, Down };
    static Direction DirectionOf(float2 move);
    Scenes::SceneObject* FirstSelectable() const;
    Scenes::SceneObject* NextSelectable(Scenes::SceneObject& from, Direction direction) const;
    void Move(Direction direction);

    Scenes::SceneRuntime& _runtime;
    Scenes::Handle<Scenes::SceneObject> _selected;
    Direction _held = Direction::None;
    float _heldFor = 0.0f;
    float _nextRepeat = 0.0f;
    // Mutable so that reading a pointer can drop what was destroyed since its report.
    mutable std::map<int, PointerState> _pointers;
};

}  // namespace Velmora::Ui
