// velmora-synth <output folder>: writes every sound of the game as a WAV file below the folder,
// then a manifest naming them (the build's stamp that the sounds are complete).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/velmora-synth/Sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-synth <output folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    try {
        std::filesystem::create_directories(out);
        std::ofstream manifest(out / "manifest.txt.part");
        for (const auto& recipe : Velmora::Synth::Recipes()) {
            Velmora::Synth::WriteWav(recipe.Make(), out / (recipe.File + ".wav"));
            manifest << recipe.File << ".wav\n";
        }
        manifest.close();
        if (!manifest) throw std::runtime_error("cannot write " + (out / "manifest.txt.part").string());
        std::filesystem::rename(out / "manifest.txt.part", out / "manifest.txt");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
