// The run-wide settings that scripts may change while the game runs; today the target frame rate
// the frame loop holds. The app makes one before its scenes load and passes it to FrameLoop::Run,
// which reads the rate again before every frame, so a request takes effect from the next frame.
//
// A rate pinned by whoever starts the run (the command line's --fps) wins over every request: the
// requests are still remembered, and unpinning brings the last one back. Without any request the
// rate is DefaultTargetFrameRate. Main thread only.
//
//   if (App::Application* app = App::Application::Current()) app->SetTargetFrameRate(30);
#pragma once

#include <optional>

namespace Velmora::App {

class Application {
public:
    static constexpr int DefaultTargetFrameRate = 30;

    // Becomes the current instance.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The instance made last, while it lives; null before and after (a bare test world has none).
    static Application* Current();

    // The rate the frame loop holds: the pinned one, else the last request, else the default.
    int TargetFrameRate() const;
    // A script's request. Throws std::invalid_argument for a rate below 1.
    void SetTargetFrameRate(int framesPerSecond);
    // Throws std::invalid_argument for a rate below 1; nullopt unpins.
    void PinTargetFrameRate(std::optional<int> framesPerSecond);
    bool IsTargetFrameRatePinned() const { return _pinned.has_value(); }

private:
    std::optional<int> _requested;
    std::optional<int> _pinned;
};

}  // namespace Velmora::App
