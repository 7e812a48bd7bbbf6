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
// Layouts are rebuilt before hits are taken. Not tied to any input library.
#pragma once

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

    Scenes::SceneRuntime& _runtime;
    // Mutable so that reading a pointer can drop what was destroyed since its report.
    mutable std::map<int, PointerState> _pointers;
};

}  // namespace Velmora::Ui
