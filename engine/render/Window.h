// An SDL window with an OpenGL 3.3 core context made current on the calling thread. Swapping
// does not wait for the display: the frame loop holds the rate. Headless runs pick SDL's
// offscreen video driver (SDL_VIDEODRIVER=offscreen) and a hidden window.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Velmora::Render {

struct WindowSettings {
    std::string Title = "Velmora";
    int Width = 1280;
    int Height = 720;
    bool Hidden = false;
};

class Window {
public:
    // Null when no window or no OpenGL 3.3 core context can be made; `error` then says why.
    static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const { return _window; }
    // The drawable size in pixels, read from SDL, so a resize is seen at once.
    float2 DrawableSize() const;
    // Makes this window's context the current one: GL objects and calls belong to one context.
    void MakeCurrent();
    void Swap();

private:
    Window(SDL_Window* window, void* context) : _window(window), _context(context) {}
    SDL_Window* _window;
    void* _context;
};

}  // namespace Velmora::Render
