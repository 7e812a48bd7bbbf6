// The recipes: one short sound per sound type the game plays, and the two music loops.
#pragma once

#include <string>
#include <vector>

#include "tools/velmora-synth/Synth.h"

namespace Velmora::Synth {

struct Recipe {
    std::string File;  // relative to the output folder, without ".wav"
    Buffer (*Make)();
};

// Every short sound type (all but None and the two music types), each under Sounds/<type name>;
// the music under Music/InGameMusic and Music/Menu.
std::vector<Recipe> Recipes();

Buffer FightMusic();
Buffer LobbyMusic();

}  // namespace Velmora::Synth
