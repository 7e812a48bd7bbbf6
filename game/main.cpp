// velmora: the game. See engine/app/AppOptions.h for the command line.
#include <exception>

#include "engine/core/Log.h"
#include "game/GameApp.h"

int main(int argc, char** argv) {
    try {
        return Velmora::RunGame(Velmora::App::AppOptions::Parse(argc, argv));
    } catch (const std::exception& e) {
        Velmora::Log::Error("velmora: {}", e.what());
        return 2;
    }
}
