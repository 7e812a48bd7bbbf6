// Fixes the game's frame rate: at its creation it asks the application for TargetFrameRate frames
// a second. A rate pinned from the command line (--fps) still wins; without an application (a bare
// test world) there is nothing to ask.
#pragma once

#include "game/patterns/MonoSingleton.h"

namespace Velmora::Feedback {

class TargetFpsFixerController final : public Patterns::MonoSingleton<TargetFpsFixerController> {
public:
    static constexpr int TargetFrameRate = 30;

protected:
    void OnCreate() override;
};

}  // namespace Velmora::Feedback
