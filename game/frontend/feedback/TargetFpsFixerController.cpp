/*
 * Asks the application for the fixed frame rate when the component is created.
 */
#include "game/frontend/feedback/TargetFpsFixerController.h"

#include "engine/app/Application.h"

namespace Velmora::Feedback {

void TargetFpsFixerController::OnCreate() {
    MonoSingleton::OnCreate();
    // The base call can leave this object marked for destruction; it then sets nothing.
    if (IsDestroyRequested()) return;
    if (App::Application* application = App::Application::Current()) application->SetTargetFrameRate(TargetFrameRate);
}

}  // namespace Velmora::Feedback
