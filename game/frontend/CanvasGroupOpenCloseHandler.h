// Fades a canvas group in or out and then lets it take taps (open) or refuse them (close).
// Opening waits _OpenCanvasDelay milliseconds of real time, then raises the alpha from 0; closing
// lowers it from 1 at once. Every frame the alpha moves by the frame's real time times _speed
// until it is exactly at its end, and only then do the group's interactable and ray-blocking
// flags change, so a half-open panel never takes a tap and a closing one keeps refusing nothing
// until it is gone. Real time, because panels open over a paused game.
//
// Both take no argument so the bus can call them. A fade started while another runs does not stop
// it: both set the alpha every frame until each reaches its own end. A fader whose speed is not
// above 0 would never end: a scene holding one does not load, and one made otherwise refuses to
// fade (with an error in the log). Nor does a scene load whose fader names no group.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Task.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora::Frontend {

class CanvasGroupOpenCloseHandler : public Scenes::Component {
public:
    Scenes::Handle<Ui::CanvasGroup> _canvasGroup;
    float _speed = 1.0f;  // alpha per second
    int32_t _OpenCanvasDelay = 1500;

    void OpenCanvas();
    void CloseCanvas();

    void OnCreate() override;

    // What is wrong with the fader's settings, or empty.
    static std::string Problem(float speed);

private:
    Scenes::Task<> Fade(bool opening);
    bool Refuses() const;
};

// The check scene files run on a fader (see TypeRegistry): throws FieldError naming the field.
void CheckFader(const CanvasGroupOpenCloseHandler& fader);

}  // namespace Velmora::Frontend
