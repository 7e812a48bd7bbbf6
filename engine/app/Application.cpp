/*
 * Publishes the newest application object through a file-wide pointer and resolves the frame rate
 * from two optional values, both checked before they are stored so that the getter can return
 * either as it is.
 */
#include "engine/app/Application.h"

#include <stdexcept>
#include <string>

namespace Velmora::App {

namespace {

Application* current = nullptr;

int Checked(int framesPerSecond) {
    if (framesPerSecond < 1)
        throw std::invalid_argument("a target frame rate needs at least 1 frame per second, not " + std::to_string(framesPerSecond));
    return framesPerSecond;
}

}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    // Destroying an older instance while a newer one is current must leave the newer one in place.
    if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

int Application::TargetFrameRate() const { return _pinned.value_or(_requested.value_or(DefaultTargetFrameRate)); }

void Application::SetTargetFrameRate(int framesPerSecond) { _requested = Checked(framesPerSecond); }

void Application::PinTargetFrameRate(std::optional<int> framesPerSecond) {
    _pinned = framesPerSecond ? std::optional(Checked(*framesPerSecond)) : std::nullopt;
}

}  // namespace Velmora::App
