// A picture filling its element's rectangle, tinted by its colour; without a sprite, a plain
// rectangle of the colour. A Filled image shows FillAmount (0..1) of itself:
//   Horizontal  from the left (origin 0) or the right (1)
//   Vertical    from the bottom (0) or the top (1)
//   Radial360   a sweep about the centre starting at the bottom (0), right (1), top (2) or
//               left (3), clockwise unless FillClockwise is false; angles are measured as if the
//               rectangle were square, so an eighth reaches a corner
// In files, Sprite names Sprites/<path>.png and Shape a generated shape (used when Sprite is
// empty); code may set any picture with SetSprite.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprites.h"

namespace Velmora::Ui {

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::string Sprite;
    SpriteShape Shape = SpriteShape::None;
    ImageType Type = ImageType::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int32_t FillOrigin = 0;
    bool FillClockwise = true;
    float FillAmount = 1.0f;

    float GetFillAmount() const { return FillAmount; }
    void SetFillAmount(float amount);

    // The picture drawn: the one set in code, else the file or shape the fields name (loaded on
    // first use; a file that cannot be loaded is logged once and drawn as a plain rectangle).
    const Render::Image2D* SpriteImage();
    void SetSprite(std::shared_ptr<const Render::Image2D> sprite);

    void OnCreate() override { SpriteImage(); }
    void Populate(DrawContext& context) override;

    // The triangles of a filled rectangle, in window pixels; for images and tests alike.
    static void AddFill(Render::DrawList2D& list, const Render::Rect2D& rect, const float4& color, const Render::Image2D* image,
                        FillMethod method, int origin, bool clockwise, float amount);

private:
    // What the fields name: the sprite's path, or the shape.
    std::string Wanted() const;

    std::shared_ptr<const Render::Image2D> _sprite;
    std::string _loadedFrom;  // the Sprite/Shape the current picture came from
    bool _failed = false;
};

}  // namespace Velmora::Ui
