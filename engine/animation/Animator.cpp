/*
 * Runs a state machine over clips on a budget of time. Advance turns the frame time into clip time
 * and spends it state by state: triggered transitions go first, then the clip plays and fires its
 * events, and what is left at its end passes to the next state. Enter resets the clock and sorts
 * the new clip's events, an order FireEvents relies on. Receivers run in the middle of this and
 * may change States, so the current index is checked again after each one.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Animation {

namespace {

// Bounds the states one update may pass through, for chains of clips of length 0.
constexpr int MaxStatesPerUpdate = 16;

}  // namespace

// 32-bit FNV-1a: the arithmetic is unsigned, so overflow wraps, and the cast to uint8_t gives the
// same id whether char is signed or not. Two names with the same hash would share one trigger.
int Animator::ParameterId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= uint8_t(c);
        hash *= 16777619u;
    }
    return int(hash);
}

void Animator::SetTrigger(int id) {
    if (std::find(_triggers.begin(), _triggers.end(), id) == _triggers.end()) _triggers.push_back(id);
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return _current >= 0 && size_t(_current) < States.size() ? States[size_t(_current)].Name : none;
}

void Animator::OnCreate() {
    for (const AnimatorState& state : States)
        for (const AnimatorTransition& transition : state.Transitions)
            if (FindState(transition.To) < 0)
                Log::Error("Animator on '{}': state '{}' has a transition to '{}', which is not one of its states",
                           Owner().Name(), state.Name, transition.To);
}

void Animator::OnLateUpdate() { Advance(Runtime().Time().DeltaTime); }

void Animator::Advance(float deltaTime) {
    if (States.empty()) return;
    // States is public and may have shrunk since the last update; the machine then starts over in
    // the first state.
    if (_current < 0 || size_t(_current) >= States.size()) Enter(0);
    const double rate = Speed > 0.0f ? double(Speed) : 0.0;
    double remaining = deltaTime > 0.0f ? double(deltaTime) * rate : 0.0;
    // When the bound is reached, the unspent time is dropped and the next update goes on from the
    // state entered last.
    for (int entered = 0; entered < MaxStatesPerUpdate; ++entered) {
        // An event's receiver may have destroyed the object or changed the states.
        if (IsDestroyRequested() || size_t(_current) >= States.size()) return;
        if (TakeTriggeredTransition()) continue;
        const AnimatorClip& clip = States[size_t(_current)].Clip;
        const double length = clip.Length > 0.0f ? double(clip.Length) : 0.0;
        const int exit = ExitTarget();
        if (clip.Loop && exit < 0 && length > 0.0) {
            PlayLooping(remaining);
            return;
        }
        // With Length 0.6, _time 0.5 and 0.2 left, reach is 0.6 and 0.1 goes on to the next state.
        // The min on _time covers a clip made shorter while it played.
        const double from = std::min(_time, length);
        const double reach = std::min(from + remaining, length);
        remaining -= reach - from;
        if (!FireEvents(from, reach, 0.0)) return;
        _time = reach;
        _atEntry = false;
        if (reach < length || exit < 0) return;
        Enter(exit);
    }
}

void Animator::Enter(int state) {
    _current = state;
    _time = 0.0;
    _atEntry = true;
    _eventOrder.clear();
    const AnimatorClip& clip = States[size_t(state)].Clip;
    const float length = std::max(clip.Length, 0.0f);
    // Events outside the clip, or with a NaN time, are left out, which also keeps the sort's
    // ordering valid.
    for (size_t i = 0; i < clip.Events.size(); ++i)
        if (clip.Events[i].Time >= 0.0f && clip.Events[i].Time <= length) _eventOrder.push_back(i);
    std::stable_sort(_eventOrder.begin(), _eventOrder.end(),
                     [&clip](size_t a, size_t b) { return clip.Events[a].Time < clip.Events[b].Time; });
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name) return int(i);
    return -1;
}

bool Animator::TakeTriggeredTransition() {
    for (const AnimatorTransition& transition : States[size_t(_current)].Transitions) {
        if (transition.Trigger.empty()) continue;
        const auto set = std::find(_triggers.begin(), _triggers.end(), ParameterId(transition.Trigger));
        if (set == _triggers.end()) continue;
        const int target = FindState(transition.To);
        if (target < 0) continue;
        // Used up only once a target is found: a trigger whose transition names an unknown state
        // stays set.
        _triggers.erase(set);
        Enter(target);
        return true;
    }
    return false;
}

int Animator::ExitTarget() const {
    for (const AnimatorTransition& transition : States[size_t(_current)].Transitions) {
        if (!transition.Trigger.empty()) continue;
        const int target = FindState(transition.To);
        if (target >= 0) return target;
    }
    return -1;
}

void Animator::PlayLooping(double advance) {
    // Needs a length above 0, which Advance has checked; with 0, fmod would turn _time into NaN.
    // With length 1, from 0.9 and advance 1.3, to is 2.2: passes starting at 0, 1 and 2 are tried,
    // and an event at 0.1 fires at 1.1 and 2.1.
    const double length = States[size_t(_current)].Clip.Length;
    const double from = std::fmod(_time, length);
    const double to = from + advance;
    // Pass by pass, so that several passes in one update still call their events in order.
    if (!_eventOrder.empty())
        for (double passStart = 0.0; passStart <= to; passStart += length)
            if (!FireEvents(from, to, passStart)) return;
    _time = std::fmod(to, length);
    _atEntry = false;
}

bool Animator::FireEvents(double from, double to, double passStart) {
    for (const size_t index : _eventOrder) {
        // Read afresh for each event, since the receiver before may have replaced the list;
        // _eventOrder still holds the old indices, hence the bounds check.
        const std::vector<AnimatorEvent>& events = States[size_t(_current)].Clip.Events;
        if (index >= events.size()) continue;
        const double at = passStart + double(events[index].Time);
        if (at > to) break;
        if (!(at > from || (_atEntry && at == from))) continue;
        // A copy: the receiver may change the states and free the name.
        const std::string function = events[index].Function;
        AnimationEvents::Send(Owner(), function);
        if (IsDestroyRequested() || size_t(_current) >= States.size()) return false;
    }
    return true;
}

}  // namespace Velmora::Animation
