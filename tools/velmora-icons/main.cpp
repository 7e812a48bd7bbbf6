// velmora-icons OUTPUT_DIR: draws every skill's icons into OUTPUT_DIR/Skills/<Skill>/Level<n>.png
// (one per level a pick can reach), then writes OUTPUT_DIR/manifest.txt listing them. The build
// runs it into the build tree, where the game looks for pictures the asset tree does not hold.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/velmora-icons/Picture.h"
#include "tools/velmora-icons/SkillIcons.h"

namespace {

constexpr int IconSize = 128;
// A skill can be picked six times: its data has one entry, and so one icon, per pick.
constexpr int Levels = 6;

}  // namespace

int main(int argc, char** argv) {
    using namespace Velmora::Icons;
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-icons OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::string manifest;
    for (const SkillIcon& skill : SkillIcons()) {
        const std::filesystem::path folder = root / "Skills" / skill.Name;
        std::filesystem::create_directories(folder);
        for (int level = 1; level <= Levels; ++level) {
            Picture picture(IconSize);
            DrawSkillIcon(picture, skill, level, Levels);
            const std::string name = "Skills/" + skill.Name + "/Level" + std::to_string(level);
            std::string error;
            if (!picture.WritePng((root / (name + ".png")).string(), error)) {
                std::fprintf(stderr, "velmora-icons: cannot write %s.png: %s\n", name.c_str(), error.c_str());
                return 1;
            }
            manifest += name + "\n";
        }
    }
    std::ofstream((root / "manifest.txt").string()) << manifest;
    return 0;
}
