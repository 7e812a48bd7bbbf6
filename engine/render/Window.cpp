/*
 * Opens an SDL window with an OpenGL 3.3 core context and closes both again. Create undoes its
 * earlier steps when a later one fails, returning null with the reason in error; on success the
 * Window owns the window, the context and one hold on SDL's video subsystem.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/render/GlDrivers.h"

namespace Velmora::Render {

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (settings.Hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.Width, settings.Height, flags);
    if (!window) {
        error = std::string("SDL window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Creating the context also makes it current, which the version query needs. The value is
    // major * 10 + minor, so 3.3 reads as 33.
    if (!context || epoxy_gl_version() < 33) {
        error = context ? "OpenGL 3.3 is not available" : std::string("OpenGL context: ") + SDL_GetError();
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Swap does not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    KeepGlDriversLoaded();
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window() {
    // The reverse of creation: the context goes before its window, and the video subsystem last.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

float2 Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {float(width), float(height)};
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)); }

void Window::Swap() { SDL_GL_SwapWindow(_window); }

}  // namespace Velmora::Render
