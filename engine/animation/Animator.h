// A scene object's animation state machine: it plays the clip of its current state, moves between
// states on named triggers and at clip ends, and calls the object's registered callbacks
// (AnimationEvents) when a clip passes one of its timed events. The states are designer data (see
// AnimatorState.h); the machine starts in the first one.
//
//   Idle (looping)  --"Trigger"-->  Attack  --end of clip-->  Idle
//
//   animator.SetTrigger("Trigger");          // or SetTrigger(Animator::ParameterId("Trigger"))
//
// A trigger stays set until a transition of the current state uses it; setting it again before
// that changes nothing. The animator advances once a frame, in its late update, by the frame's
// scaled time times Speed; a transition hands the rest of that time to the state it enters, so no
// time is lost at a state change. Events fire once each time the clip's time passes them,
// earliest first: an event at 0 fires as the state is entered, and in a looping clip at the start
// of every later pass; one at the clip's length fires at the end of every pass. Once the object is being destroyed, no more events go out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/scene/Component.h"

namespace Velmora::Animation {

class Animator final : public Scenes::Component {
public:
    std::vector<AnimatorState> States;
    // Playback rate of every clip: 1 is the clips' own speed, 0 holds the pose (so does a
    // negative rate; the animator never plays backwards).
    float Speed = 1.0f;

    // The id under which a trigger of this name is set; the same name gives the same id.
    static int ParameterId(std::string_view name);
    void SetTrigger(std::string_view name) { SetTrigger(ParameterId(name)); }
    void SetTrigger(int id);

    // The state that plays, or an empty name before the first update (or without states).
    const std::string& CurrentStateName() const;
    // Seconds into the current state's clip.
    float StateTime() const { return float(_time); }

    // Reports transitions to states that do not exist; they are never taken.
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Advance(float deltaTime);
    void Enter(int state);
    int FindState(std::string_view name) const;
    bool TakeTriggeredTransition();
    int ExitTarget() const;
    void PlayLooping(double advance);
    // Calls the events of the pass starting at `passStart` that lie in (from, to], or at `from`
    // when the state was just entered; false once the rest of the update must not go on.
    bool FireEvents(double from, double to, double passStart);

    int _current = -1;
    double _time = 0.0;
    // The current time was reached by entering the state, so an event right there is still due.
    bool _atEntry = false;
    std::vector<int> _triggers;
    // The current clip's events in the order they come in a pass.
    std::vector<size_t> _eventOrder;
};

}  // namespace Velmora::Animation
