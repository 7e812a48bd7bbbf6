/*
 * Moves a canvas group's alpha from a task that resumes once per frame. OpenCanvas and CloseCanvas
 * first pass the speed check in Refuses, then start the same Fade, which differs only in direction
 * and in the delay before opening. Problem holds the single speed rule, shared by the log at
 * creation, the refusal at call time and CheckFader for scene files.
 */
#include "game/frontend/CanvasGroupOpenCloseHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TaskWait.h"
#include "engine/scene/FieldError.h"

namespace Velmora::Frontend {

std::string CanvasGroupOpenCloseHandler::Problem(float speed) {
    // NaN fails the comparison just as 0 and negative speeds do; infinity passes it and is caught
    // by isfinite.
    if (speed > 0 && std::isfinite(speed)) return {};
    return fmt::format("_speed is {}", speed) + ", but a fade needs a speed above 0 (alpha per second)";
}

void CanvasGroupOpenCloseHandler::OnCreate() {
    if (const std::string problem = Problem(_speed); !problem.empty())
        Log::Error("CanvasGroupOpenCloseHandler on '{}': {}; it will not fade", Owner().Name(), problem);
}

bool CanvasGroupOpenCloseHandler::Refuses() const {
    // Tested on every call, since _speed is a public field that can change after OnCreate.
    const std::string problem = Problem(_speed);
    if (problem.empty()) return false;
    Log::Error("CanvasGroupOpenCloseHandler on '{}': {}; the fade is refused", Owner().Name(), problem);
    return true;
}

void CanvasGroupOpenCloseHandler::OpenCanvas() {
    if (!Refuses()) StartTask(Fade(true));
}

void CanvasGroupOpenCloseHandler::CloseCanvas() {
    if (!Refuses()) StartTask(Fade(false));
}

Scenes::Task<> CanvasGroupOpenCloseHandler::Fade(bool opening) {
    if (opening) co_await Scenes::RealDelay(float(_OpenCanvasDelay) / 1000.0f);
    const float target = opening ? 1.0f : 0.0f;
    float value = opening ? 0.0f : 1.0f;
    // The exact comparison is reached because clamp returns the bound itself: at speed 2 with
    // frames of 0.25 s, opening goes 0.5, then 1, and the loop ends.
    while (value != target) {
        // Looked up again each frame because the group may go while the task is suspended; the
        // fade then just ends.
        Ui::CanvasGroup* group = _canvasGroup.Get();
        if (!group) co_return;
        const float step = Runtime().Time().UnscaledDeltaTime * _speed;
        value = std::clamp(opening ? value + step : value - step, 0.0f, 1.0f);
        group->SetAlpha(value);
        co_await Scenes::NextFrame();
    }
    if (Ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(opening);
        group->SetBlocksRaycasts(opening);
    }
}

void CheckFader(const CanvasGroupOpenCloseHandler& fader) {
    if (const std::string problem = CanvasGroupOpenCloseHandler::Problem(fader._speed); !problem.empty())
        throw Scenes::FieldError::At("_speed", problem);
    // Without a group every fade would end at once, and the panel would never show or hide.
    if (fader._canvasGroup.IsEmpty()) throw Scenes::FieldError::At("_canvasGroup", "names no canvas group");
    if (fader._OpenCanvasDelay < 0) throw Scenes::FieldError::At("_OpenCanvasDelay", "a delay is not negative");
}

}  // namespace Velmora::Frontend
