// Pictures for images: shapes made on the CPU, and PNG files under the asset tree
// (Sprites/<path>.png, with the path rules of every asset). Generated shapes are white with
// smoothed edges, so an image's colour tints them. Loaded files are kept for the process.
#pragma once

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
};

}  // namespace Velmora::Ui
