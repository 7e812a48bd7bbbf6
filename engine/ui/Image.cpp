/*
 * Resolves an image's picture and adds it to the draw list, whole or partly filled. Populate takes
 * the screen rectangle, the final colour and the picture from SpriteImage, then adds one quad or
 * calls AddFill. SpriteImage reloads only when the key built by Wanted differs from the one
 * remembered in _loadedFrom, which SetSprite also records.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Ui {

void Image::SetFillAmount(float amount) { FillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f; }

std::string Image::Wanted() const { return Sprite.empty() ? "#shape" + std::to_string(int(Shape)) : Sprite; }

// Recording the current key makes SpriteImage accept this picture as up to date. Passing null
// drops the picture, and the next SpriteImage goes back to the fields.
void Image::SetSprite(std::shared_ptr<const Render::Image2D> sprite) {
    _sprite = std::move(sprite);
    _loadedFrom = Wanted();
    _failed = false;
}

const Render::Image2D* Image::SpriteImage() {
    const std::string wanted = Wanted();
    // A picture set in code stays until the fields ask for another.
    if (_sprite && _loadedFrom == wanted) return _sprite.get();
    // A failed file is not tried again until the key changes, which spares repeated loading and
    // logging.
    if (_failed && _loadedFrom == wanted) return nullptr;
    _loadedFrom = wanted;
    _failed = false;
    _sprite = nullptr;
    if (Sprite.empty()) {
        _sprite = Sprites::Standard(Shape);
    } else {
        try {
            _sprite = Sprites::Load(Sprite);
        } catch (const std::exception& error) {
            Log::Error("Image on '{}': sprite '{}': {}", Owner().Name(), Sprite, error.what());
            _failed = true;
        }
    }
    return _sprite.get();
}

void Image::Populate(DrawContext& context) {
    const RectTransform* rect = Rect();
    if (!rect) return;
    const Render::Rect2D screen = rect->ScreenRect();
    const float4 color = DrawColor(context.Alpha);
    const Render::Image2D* picture = SpriteImage();
    if (Type == ImageType::Filled) AddFill(context.List, screen, color, picture, Method, FillOrigin, FillClockwise, FillAmount);
    else context.List.AddQuad(screen, color, picture);
}

void Image::AddFill(Render::DrawList2D& list, const Render::Rect2D& rect, const float4& color, const Render::Image2D* image,
                    FillMethod method, int origin, bool clockwise, float amount) {
    amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0.0f) return;
    if (method == FillMethod::Horizontal) {
        // The texture is cropped by the same share as the quad, so the picture is not squeezed.
        // From the right, 0.25 of a width of 200 gives a quad 50 wide, 150 in from the left,
        // sampling u from 0.75 to 1.
        const float w = rect.Width * amount;
        const bool fromRight = origin == 1;
        const float x = fromRight ? rect.X + rect.Width - w : rect.X;
        const float u = fromRight ? 1.0f - amount : 0.0f;
        list.AddQuad({x, rect.Y, w, rect.Height}, color, image, {u, 0, amount, 1});
        return;
    }
    if (method == FillMethod::Vertical) {
        const float h = rect.Height * amount;
        const bool fromTop = origin == 1;
        const float y = fromTop ? rect.Y : rect.Y + rect.Height - h;
        const float v = fromTop ? 0.0f : 1.0f - amount;
        list.AddQuad({rect.X, y, rect.Width, h}, color, image, {0, v, 1, amount});
        return;
    }
    // A full turn would end on its own starting point, so a plain quad replaces the fan.
    if (amount >= 1.0f) {
        list.AddQuad(rect, color, image);
        return;
    }
    // Radial: a fan about the centre through the boundary points of the sweep, with every corner
    // it passes, worked out on the square [-1, 1]^2 (y up) and mapped onto the rectangle.
    constexpr float Pi = 3.14159265358979f;
    const float starts[4] = {-Pi / 2, 0.0f, Pi / 2, Pi};  // bottom, right, top, left
    const float start = starts[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2 * Pi * (clockwise ? -1.0f : 1.0f);
    auto vertex = [&](float u, float v) {
        const float fx = (u + 1) * 0.5f, fy = 1 - (v + 1) * 0.5f;
        return Render::Vertex2D{{rect.X + fx * rect.Width, rect.Y + fy * rect.Height}, {fx, fy}, color};
    };
    // Dividing by the larger component pushes the direction out to the edge of the square: 30
    // degrees gives (0.866, 0.5) and lands on (1, 0.577). The divisor is at least about 0.707, so
    // it cannot be zero.
    auto boundary = [&](float angle) {
        const float c = std::cos(angle), s = std::sin(angle);
        const float m = std::max(std::abs(c), std::abs(s));
        return vertex(c / m, s / m);
    };
    std::vector<Render::Vertex2D> vertices{vertex(0, 0), boundary(start)};
    // Corners lie at odd multiples of 45 degrees.
    const float step = Pi / 2;
    const float end = start + sweep;
    // A corner within rounding of the sweep's end is the end itself, and would repeat it.
    constexpr float Near = 1e-4f;
    // Angles fall when turning clockwise. From the bottom (-90 degrees) with amount 0.25 the end
    // is -180; the first corner is -135 and is added, the next is -225 and stops the loop. With
    // the closing point that makes four vertices and two triangles. With amount 0.125 the end is
    // -135 itself, so no corner is added.
    if (clockwise) {
        for (float corner = std::floor((start - Pi / 4) / step) * step + Pi / 4; corner > end + Near; corner -= step)
            if (corner < start - Near) vertices.push_back(boundary(corner));
    } else {
        for (float corner = std::ceil((start - Pi / 4) / step) * step + Pi / 4; corner < end - Near; corner += step)
            if (corner > start + Near) vertices.push_back(boundary(corner));
    }
    vertices.push_back(boundary(end));
    std::vector<uint32_t> indices;
    for (uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0u, i, i + 1});
    list.AddTriangles(vertices, indices, image);
}

}  // namespace Velmora::Ui
