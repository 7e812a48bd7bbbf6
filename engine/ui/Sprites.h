// Pictures for images: shapes made on the CPU, and PNG files under the asset tree
// (Sprites/<path>.png, with the path rules of every asset). Generated shapes are white with
// smoothed edges, so an image's colour tints them. Loaded files are kept for the process.
// A picture missing from the asset tree is looked for in the build's generated folder
// (${CMAKE_BINARY_DIR}/generated-assets/Sprites, written by tools/velmora-icons), so a hand-made
// file in the tree overrides a drawn one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Draw2D.h"

namespace Velmora::Ui {

enum class SpriteShape : uint8_t { None, RoundedRectangle, Circle, Ring };

class Sprites {
public:
    static std::shared_ptr<const Render::Image2D> RoundedRectangle(int width, int height, float radius);
    static std::shared_ptr<const Render::Image2D> Circle(int diameter);
    static std::shared_ptr<const Render::Image2D> Ring(int diameter, float thickness);
    // The shape at a standard size (64 pixels; corners of 16, ring of 8), made once.
    static std::shared_ptr<const Render::Image2D> Standard(SpriteShape shape);

    // Sprites/<path>.png as RGBA. Throws Scenes::AssetError for a path outside the tree, a
    // missing file or one that is no readable picture.
    static std::shared_ptr<const Render::Image2D> Load(const std::string& path);
    // The file Load would read, or empty when there is none.
    static std::filesystem::path Locate(const std::string& path);

    static std::filesystem::path GeneratedRoot();
    // For tests; an empty path goes back to the build's folder.
    static void SetGeneratedRoot(std::filesystem::path root);
};

}  // namespace Velmora::Ui
