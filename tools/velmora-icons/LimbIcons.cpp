/*
 * Builds the recipes for the limb item pictures and paints two overlays, the rarity frame and the
 * joystick hand. Each glyph is a list of shape and colour pairs painted in order, so a later part
 * covers an earlier one. The rarity table feeds both lists: its gradient colours go to the item
 * icons and its frame colour to the frames. Both lists are built on first use and then shared by
 * reference.
 */
#include "tools/velmora-icons/LimbIcons.h"

namespace Velmora::Icons {

namespace {

constexpr Color Steel{0.86f, 0.9f, 0.95f, 1.0f};
constexpr Color Iron{0.46f, 0.5f, 0.56f, 1.0f};
constexpr Color Wood{0.55f, 0.38f, 0.24f, 1.0f};

GlyphPart Solid(std::function<float(Point)> shape, Color color) {
    return {std::move(shape), [color](Point) { return color; }};
}

std::vector<GlyphPart> Blade() {
    return {
        Solid([](Point p) { return Polygon(p, {{0.3f, 0.7f}, {0.68f, 0.2f}, {0.76f, 0.16f}, {0.72f, 0.26f}, {0.36f, 0.74f}}); }, Steel),
        Solid([](Point p) { return Capsule(p, {0.24f, 0.6f}, {0.42f, 0.78f}, 0.035f); }, {1.0f, 0.82f, 0.3f, 1.0f}),
        Solid([](Point p) { return Capsule(p, {0.2f, 0.8f}, {0.3f, 0.7f}, 0.04f); }, Wood),
    };
}

// The base plate follows the barrel and hides its lower end: the barrel reaches y 0.72, the plate
// starts at 0.68.
std::vector<GlyphPart> Mortar() {
    return {
        Solid([](Point p) { return Box(p, {0.5f, 0.5f}, {0.13f, 0.22f}, 0.04f); }, Iron),
        Solid([](Point p) { return Box(p, {0.5f, 0.28f}, {0.17f, 0.04f}, 0.02f); }, Steel),
        Solid([](Point p) { return Box(p, {0.5f, 0.74f}, {0.22f, 0.06f}, 0.03f); }, Wood),
        Solid([](Point p) { return Circle(p, {0.5f, 0.17f}, 0.06f); }, {0.2f, 0.2f, 0.22f, 1.0f}),
    };
}

std::vector<GlyphPart> Hammer() {
    return {
        Solid([](Point p) { return Capsule(p, {0.3f, 0.78f}, {0.58f, 0.36f}, 0.035f); }, Wood),
        Solid([](Point p) { return Polygon(p, {{0.42f, 0.2f}, {0.66f, 0.16f}, {0.8f, 0.36f}, {0.56f, 0.42f}}); }, Steel),
    };
}

struct Rarity {
    const char* Name;
    Color Top, Bottom, Frame;
};
const Rarity Rarities[] = {
    {"Common", {0.5f, 0.56f, 0.62f, 1.0f}, {0.26f, 0.3f, 0.36f, 1.0f}, {0.78f, 0.82f, 0.88f, 1.0f}},
    {"Rare", {0.3f, 0.52f, 0.95f, 1.0f}, {0.12f, 0.2f, 0.5f, 1.0f}, {0.45f, 0.68f, 1.0f, 1.0f}},
    {"Legend", {1.0f, 0.7f, 0.25f, 1.0f}, {0.62f, 0.26f, 0.08f, 1.0f}, {1.0f, 0.82f, 0.3f, 1.0f}},
};

}  // namespace

// Three kinds times three rarities give nine icons, grouped by kind: "Items/Melee/Common",
// "Items/Melee/Rare" and so on. The rarities of a kind differ only in name and background, as each
// gets a copy of the same glyph.
const std::vector<SkillIcon>& LimbItemIcons() {
    static const std::vector<SkillIcon> icons = [] {
        const struct {
            const char* kind;
            std::vector<GlyphPart> glyph;
        } kinds[] = {{"Melee", Blade()}, {"Range", Mortar()}, {"Special", Hammer()}};
        std::vector<SkillIcon> all;
        for (const auto& kind : kinds)
            for (const Rarity& rarity : Rarities)
                all.push_back({std::string("Items/") + kind.kind + "/" + rarity.Name, rarity.Top, rarity.Bottom, kind.glyph});
        return all;
    }();
    return icons;
}

const std::vector<RarityFrame>& RarityFrames() {
    static const std::vector<RarityFrame> frames = [] {
        std::vector<RarityFrame> all;
        for (const Rarity& rarity : Rarities) all.push_back({std::string("Items/Frames/") + rarity.Name, rarity.Frame});
        return all;
    }();
    return frames;
}

void DrawRarityFrame(Picture& picture, const RarityFrame& frame) {
    const float margin = 2.0f / float(picture.Size());
    const auto tile = [=](Point p) { return Box(p, {0.5f, 0.5f}, {0.5f - margin, 0.5f - margin}, 0.18f); };
    picture.Fill([=](Point p) { return std::abs(tile(p) + 0.03f) - 0.03f; }, frame.Tint);
}

void DrawJoystickHand(Picture& picture) {
    const Color skin{1.0f, 1.0f, 1.0f, 0.92f};
    const auto hand = [](Point p) {
        float d = Box(p, {0.5f, 0.66f}, {0.17f, 0.16f}, 0.08f);                // palm
        d = Union(d, Capsule(p, {0.42f, 0.5f}, {0.42f, 0.16f}, 0.055f));     // pointing finger
        d = Union(d, Capsule(p, {0.53f, 0.52f}, {0.53f, 0.42f}, 0.05f));
        d = Union(d, Capsule(p, {0.62f, 0.54f}, {0.62f, 0.46f}, 0.045f));
        d = Union(d, Capsule(p, {0.33f, 0.7f}, {0.24f, 0.56f}, 0.045f));     // thumb
        return d;
    };
    // Sampling at p minus an offset moves the shape right and down; the shadow has to be painted
    // before the hand.
    picture.Fill([&](Point p) { return hand(p - Point{0.02f, 0.025f}); }, {0.0f, 0.0f, 0.0f, 0.3f});
    picture.Fill(hand, skin);
}

}  // namespace Velmora::Icons
