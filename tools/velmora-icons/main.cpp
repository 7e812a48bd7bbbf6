// velmora-icons OUTPUT_DIR: draws every skill's icons into OUTPUT_DIR/Skills/<Skill>/Level<n>.png
// (one per level a pick can reach), the skill panel's pieces into OUTPUT_DIR/Panel/, the hit
// border into OUTPUT_DIR/Feedback/, the limb items' pictures into
// OUTPUT_DIR/Items/<Kind>/<Rarity>/Level<n>.png with their rarity frames, and the joystick's hand,
// then writes OUTPUT_DIR/manifest.txt listing them. The build runs it into the build tree, where
// the game looks for pictures the asset tree does not hold.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/velmora-icons/ImpactBorder.h"
#include "tools/velmora-icons/LimbIcons.h"
#include "tools/velmora-icons/PanelPieces.h"
#include "tools/velmora-icons/Picture.h"
#include "tools/velmora-icons/SkillIcons.h"

namespace {

constexpr int IconSize = 128;
// A skill can be picked six times: its data has one entry, and so one icon, per pick.
constexpr int Levels = 6;
// An item merges up to level 8.
constexpr int ItemLevels = 8;

bool Write(const Velmora::Icons::Picture& picture, const std::filesystem::path& root, const std::string& name, std::string& manifest) {
    std::filesystem::create_directories((root / name).parent_path());
    std::string error;
    if (!picture.WritePng((root / (name + ".png")).string(), error)) {
        std::fprintf(stderr, "velmora-icons: cannot write %s.png: %s\n", name.c_str(), error.c_str());
        return false;
    }
    manifest += name + "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Velmora::Icons;
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-icons OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::string manifest;
    for (const SkillIcon& skill : SkillIcons())
        for (int level = 1; level <= Levels; ++level) {
            Picture picture(IconSize);
            DrawSkillIcon(picture, skill, level, Levels);
            if (!Write(picture, root, "Skills/" + skill.Name + "/Level" + std::to_string(level), manifest)) return 1;
        }
    for (const PanelPiece& piece : PanelPieces()) {
        Picture picture(piece.Width, piece.Height);
        const float corner = piece.Corner / float(piece.Width);
        const Point half{0.5f, picture.Bottom() * 0.5f};
        picture.Fill([=](Point p) { return Box(p, half, half, corner); }, Color{1.0f, 1.0f, 1.0f, 1.0f});
        if (!Write(picture, root, piece.Name, manifest)) return 1;
    }
    Picture border(ImpactBorderWidth, ImpactBorderHeight);
    DrawImpactBorder(border);
    if (!Write(border, root, ImpactBorderName, manifest)) return 1;
    for (const SkillIcon& item : LimbItemIcons())
        for (int level = 1; level <= ItemLevels; ++level) {
            Picture picture(IconSize);
            DrawSkillIcon(picture, item, level, ItemLevels);
            if (!Write(picture, root, item.Name + "/Level" + std::to_string(level), manifest)) return 1;
        }
    for (const RarityFrame& frame : RarityFrames()) {
        Picture picture(IconSize);
        DrawRarityFrame(picture, frame);
        if (!Write(picture, root, frame.Name, manifest)) return 1;
    }
    {
        Picture picture(IconSize);
        DrawJoystickHand(picture);
        if (!Write(picture, root, "Joystick/Hand", manifest)) return 1;
    }
    std::ofstream((root / "manifest.txt").string()) << manifest;
    return 0;
}
