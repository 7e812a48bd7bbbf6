// velmora: the game. `velmora --help` lists the command line.
#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "game/GameApp.h"

// Returns 0 after printing the help, without starting the game, otherwise RunGame's own result; a
// std::exception from parsing or from the game is logged and gives 2.
int main(int argc, char** argv) {
    try {
        const Velmora::App::AppOptions options = Velmora::App::AppOptions::Parse(argc, argv);
        if (options.Help) {
            std::fputs(Velmora::App::AppOptions::HelpText().c_str(), stdout);
            return 0;
        }
        return Velmora::RunGame(options);
    } catch (const std::exception& e) {
        Velmora::Log::Error("velmora: {}", e.what());
        return 2;
    }
}
