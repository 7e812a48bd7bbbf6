/*
 * Defines the skill glyphs as layered distance shapes, lists them with their background colours,
 * and draws a finished icon from such a recipe. The glyph builders run once, when the list is
 * first asked for; the shapes they return are called later, for each pixel painted, so they
 * capture by value whatever they need. Parts are stored from back to front, and DrawSkillIcon
 * paints them in that order over the tile and the shadow, with the level pips on top.
 */
#include "tools/velmora-icons/SkillIcons.h"

#include <cmath>
#include <numbers>

namespace Velmora::Icons {

namespace {

constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Steel{0.86f, 0.9f, 0.95f, 1.0f};
constexpr Color Gold{1.0f, 0.82f, 0.3f, 1.0f};

GlyphPart Solid(std::function<float(Point)> shape, Color color) {
    return {std::move(shape), [color](Point) { return color; }};
}

// Lighter at the top of the glyph, as if lit from above.
GlyphPart Lit(std::function<float(Point)> shape, Color top, Color bottom, float fromY = 0.15f, float toY = 0.8f) {
    // Mix clamps its factor, so points above fromY take the plain top colour and points below toY
    // the plain bottom one. With the defaults, y 0.475 lies halfway. Small glyph parts pass their
    // own range, as they would otherwise show only a slice of the gradient.
    return {std::move(shape), [=](Point p) { return Mix(top, bottom, (p.y - fromY) / (toY - fromY)); }};
}

// Since y runs downwards, -90 degrees points straight up and growing angles turn clockwise on the
// picture.
Point Polar(Point centre, float radius, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// A flame: a round body with a point, narrowing towards `tip`.
float Flame(Point p, Point base, Point tip, float radius) {
    // A vector at right angles to the flame's axis, as long as the radius, so the triangle's foot
    // is a diameter of the circle. For base (0.42, 0.72), tip (0.42, 0.6) and radius 0.04 it is
    // (0.04, 0), which puts the foot's corners at x 0.46 and 0.38. Base and tip must differ, or
    // the division is by zero.
    const Point side = Point{-(tip - base).y, (tip - base).x} * (radius / Length(tip - base));
    return Union(Circle(p, base, radius), Polygon(p, {base + side, tip, base - side}));
}

// The flame's two layers come first, so the shaft and the head are seen in front of them. The
// outer flame's gradient runs from its tip at y 0.07 to about the bottom of its body.
std::vector<GlyphPart> FireArrow() {
    const Point tail{0.25f, 0.72f}, tip{0.7f, 0.27f};
    return {
        Lit([=](Point p) { return Flame(p, {0.6f, 0.4f}, {0.42f, 0.07f}, 0.13f); }, {1.0f, 0.98f, 0.55f}, {1.0f, 0.5f, 0.05f}, 0.07f, 0.52f),
        Solid([=](Point p) { return Flame(p, {0.6f, 0.4f}, {0.5f, 0.19f}, 0.07f); }, {1.0f, 0.98f, 0.85f}),
        Solid([=](Point p) { return Capsule(p, tail, tip, 0.028f); }, {0.98f, 0.88f, 0.7f}),
        Solid([=](Point p) { return Polygon(p, {{0.78f, 0.19f}, {0.58f, 0.27f}, {0.73f, 0.42f}}); }, Steel),
        Solid([](Point p) { return Polygon(p, {{0.2f, 0.62f}, {0.3f, 0.62f}, {0.33f, 0.69f}, {0.26f, 0.69f}}); }, White),
        Solid([](Point p) { return Polygon(p, {{0.38f, 0.8f}, {0.38f, 0.7f}, {0.31f, 0.67f}, {0.31f, 0.74f}}); }, White),
    };
}

// Three circles make the puffs, and the rounded box fills the gaps below them to give the cloud a
// flat base. Cloud and drops have separate gradients, each fitted to its own height.
std::vector<GlyphPart> Poison() {
    const auto cloud = [](Point p) {
        float d = Circle(p, {0.36f, 0.47f}, 0.12f);
        d = Union(d, Circle(p, {0.52f, 0.38f}, 0.16f));
        d = Union(d, Circle(p, {0.66f, 0.48f}, 0.11f));
        return Union(d, Box(p, {0.51f, 0.52f}, {0.2f, 0.07f}, 0.06f));
    };
    const auto drops = [](Point p) {
        return Union(Flame(p, {0.42f, 0.72f}, {0.42f, 0.6f}, 0.04f), Flame(p, {0.6f, 0.76f}, {0.6f, 0.63f}, 0.05f));
    };
    return {
        Lit(cloud, {0.75f, 1.0f, 0.5f}, {0.3f, 0.75f, 0.2f}, 0.22f, 0.6f),
        Lit(drops, {0.7f, 1.0f, 0.45f}, {0.25f, 0.7f, 0.15f}, 0.6f, 0.8f),
        Solid([](Point p) { return Union(Circle(p, {0.45f, 0.44f}, 0.03f), Circle(p, {0.58f, 0.44f}, 0.03f)); }, {0.2f, 0.08f, 0.28f}),
    };
}

std::vector<GlyphPart> Thunder() {
    return {Lit([](Point p) {
                return Polygon(p, {{0.58f, 0.12f}, {0.31f, 0.5f}, {0.48f, 0.5f}, {0.39f, 0.83f}, {0.71f, 0.4f}, {0.54f, 0.4f}, {0.67f, 0.12f}});
            }, {1.0f, 0.97f, 0.6f}, {1.0f, 0.75f, 0.15f})};
}

// The outline is symmetrical about x 0.5 and serves for both the rim and the field, so a change to
// it moves the two together.
float ShieldShape(Point p) {
    return Polygon(p, {{0.28f, 0.2f}, {0.72f, 0.2f}, {0.72f, 0.46f}, {0.69f, 0.58f}, {0.61f, 0.69f}, {0.5f, 0.79f},
                       {0.39f, 0.69f}, {0.31f, 0.58f}, {0.28f, 0.46f}});
}

std::vector<GlyphPart> Shield() {
    // Adding to a signed distance shrinks the shape: only points at least 0.045 inside the outline
    // stay negative, which leaves a rim of that width.
    const auto inner = [](Point p) { return ShieldShape(p) + 0.045f; };
    const auto cross = [inner](Point p) {
        // The bars are longer than the field, and the intersection trims them to its outline, so
        // the cross ends exactly at the rim.
        return Intersect(Union(Box(p, {0.5f, 0.47f}, {0.035f, 0.3f}), Box(p, {0.5f, 0.4f}, {0.3f, 0.035f})), inner(p));
    };
    return {Lit(ShieldShape, White, {0.62f, 0.7f, 0.8f}), Lit(inner, {0.35f, 0.6f, 1.0f}, {0.12f, 0.28f, 0.65f}),
            Solid(cross, Steel)};
}

std::vector<GlyphPart> Defender() {
    const Point centre{0.5f, 0.47f};
    // The three angles are 120 degrees apart, one straight up and two below. The cores repeat the
    // same angles and radius to sit in the middle of the guards, so both loops must change
    // together.
    const auto guards = [=](Point p) {
        // Starts farther away than any shape, so the first Union simply takes the first circle.
        float d = 1e9f;
        for (float angle : {-90.0f, 30.0f, 150.0f}) d = Union(d, Circle(p, Polar(centre, 0.25f, angle), 0.075f));
        return d;
    };
    const auto cores = [=](Point p) {
        float d = 1e9f;
        for (float angle : {-90.0f, 30.0f, 150.0f}) d = Union(d, Circle(p, Polar(centre, 0.25f, angle), 0.035f));
        return d;
    };
    return {
        Solid([=](Point p) { return Ring(p, centre, 0.25f, 0.018f); }, {0.75f, 1.0f, 1.0f, 0.55f}),
        Lit([=](Point p) { return Circle(p, centre, 0.08f); }, White, {0.7f, 0.85f, 0.9f}),
        Lit(guards, {0.75f, 1.0f, 1.0f}, {0.3f, 0.8f, 0.85f}),
        Solid(cores, {0.05f, 0.35f, 0.4f}),
    };
}

std::vector<GlyphPart> Guardian() {
    return {
        Solid([](Point p) { return Ring(p, {0.5f, 0.45f}, 0.3f, 0.025f); }, {1.0f, 0.85f, 0.4f, 0.5f}),
        Lit([](Point p) { return Polygon(p, {{0.5f, 0.12f}, {0.548f, 0.21f}, {0.548f, 0.58f}, {0.452f, 0.58f}, {0.452f, 0.21f}}); },
            White, {0.7f, 0.75f, 0.82f}),
        Solid([](Point p) { return Box(p, {0.5f, 0.6f}, {0.15f, 0.027f}, 0.02f); }, Gold),
        Solid([](Point p) { return Box(p, {0.5f, 0.68f}, {0.028f, 0.065f}, 0.01f); }, {0.5f, 0.3f, 0.15f}),
        Solid([](Point p) { return Circle(p, {0.5f, 0.77f}, 0.038f); }, Gold),
    };
}

std::vector<GlyphPart> Magnet() {
    const Point centre{0.5f, 0.46f};
    const auto horseshoe = [=](Point p) {
        // The second distance is negative below the centre, so the intersection keeps the lower
        // half of the ring. The arms stand at 0.5 plus and minus the ring's radius of 0.19, are as
        // wide as the ring is thick, and end at the centre's height, where they join it without a
        // step.
        const float arc = Intersect(Ring(p, centre, 0.19f, 0.1f), centre.y - p.y);
        const float arms = Union(Box(p, {0.31f, 0.34f}, {0.05f, 0.12f}), Box(p, {0.69f, 0.34f}, {0.05f, 0.12f}));
        return Union(arc, arms);
    };
    // These cover the top 0.1 of the arms, from y 0.22 to 0.32, and the gradient given to them
    // below spans the same range.
    const auto tips = [](Point p) { return Union(Box(p, {0.31f, 0.27f}, {0.05f, 0.05f}), Box(p, {0.69f, 0.27f}, {0.05f, 0.05f})); };
    const auto sparks = [](Point p) {
        return Union(Stroke(p, {{0.31f, 0.14f}, {0.31f, 0.09f}}, 0.012f),
                     Union(Stroke(p, {{0.69f, 0.14f}, {0.69f, 0.09f}}, 0.012f), Stroke(p, {{0.5f, 0.16f}, {0.5f, 0.1f}}, 0.012f)));
    };
    return {Lit(horseshoe, {1.0f, 0.4f, 0.4f}, {0.75f, 0.1f, 0.12f}), Lit(tips, White, {0.7f, 0.75f, 0.8f}, 0.22f, 0.32f),
            Solid(sparks, {1.0f, 1.0f, 0.7f, 0.85f})};
}

std::vector<GlyphPart> AttackDamage() {
    const Point centre{0.5f, 0.47f};
    const auto star = [=](Point p) {
        std::vector<Point> corners;
        // Sixteen corners, 22.5 degrees apart, close the full circle. Even ones lie far out and
        // odd ones close in, which makes eight points, the first straight up.
        for (int i = 0; i < 16; ++i) corners.push_back(Polar(centre, i % 2 == 0 ? 0.32f : 0.15f, -90.0f + float(i) * 22.5f));
        return Polygon(p, corners);
    };
    const auto blade = [](Point p) { return Polygon(p, {{0.5f, 0.25f}, {0.56f, 0.36f}, {0.56f, 0.62f}, {0.44f, 0.62f}, {0.44f, 0.36f}}); };
    return {Lit(star, {1.0f, 0.9f, 0.45f}, {1.0f, 0.45f, 0.1f}), Lit(blade, White, {0.75f, 0.78f, 0.85f}, 0.25f, 0.62f),
            Solid([](Point p) { return Box(p, {0.5f, 0.64f}, {0.11f, 0.024f}, 0.015f); }, {0.45f, 0.2f, 0.05f})};
}

std::vector<GlyphPart> Health() {
    const auto heart = [](Point p) {
        const float lobes = Union(Circle(p, {0.39f, 0.38f}, 0.14f), Circle(p, {0.61f, 0.38f}, 0.14f));
        // The triangle's upper corners lie almost on the lobes' outer edges: at y 0.44 the left
        // circle reaches x 0.2635, next to the corner at 0.262. If a lobe moves or grows, the
        // corners have to follow, or a notch shows in the outline.
        return Union(lobes, Polygon(p, {{0.262f, 0.44f}, {0.738f, 0.44f}, {0.5f, 0.77f}}));
    };
    const auto plus = [](Point p) { return Union(Box(p, {0.5f, 0.46f}, {0.03f, 0.11f}, 0.01f), Box(p, {0.5f, 0.46f}, {0.11f, 0.03f}, 0.01f)); };
    return {Lit(heart, {1.0f, 0.45f, 0.5f}, {0.78f, 0.08f, 0.16f}, 0.24f, 0.77f), Solid(plus, White),
            Solid([](Point p) { return Circle(p, {0.36f, 0.33f}, 0.035f); }, {1.0f, 1.0f, 1.0f, 0.6f})};
}

std::vector<GlyphPart> AttackSpeed() {
    // The slashes are joined into one shape so that a single gradient runs across all three.
    const auto slashes = [](Point p) {
        float d = Stroke(p, {{0.28f, 0.62f}, {0.56f, 0.2f}}, 0.03f);
        d = Union(d, Stroke(p, {{0.38f, 0.72f}, {0.68f, 0.26f}}, 0.035f));
        return Union(d, Stroke(p, {{0.52f, 0.76f}, {0.76f, 0.4f}}, 0.03f));
    };
    return {Lit(slashes, White, {1.0f, 0.85f, 0.45f}, 0.2f, 0.76f)};
}

std::vector<GlyphPart> MovementSpeed() {
    const auto chevrons = [](Point p) {
        const float first = Stroke(p, {{0.3f, 0.28f}, {0.48f, 0.47f}, {0.3f, 0.66f}}, 0.05f);
        // The same chevron again, moved 0.2 to the right.
        return Union(first, Stroke(p, {{0.5f, 0.28f}, {0.68f, 0.47f}, {0.5f, 0.66f}}, 0.05f));
    };
    const auto lines = [](Point p) {
        return Union(Stroke(p, {{0.14f, 0.38f}, {0.2f, 0.38f}}, 0.015f), Stroke(p, {{0.12f, 0.56f}, {0.2f, 0.56f}}, 0.015f));
    };
    return {Lit(chevrons, {0.85f, 1.0f, 0.85f}, {0.35f, 0.9f, 0.55f}), Solid(lines, {0.85f, 1.0f, 0.9f, 0.7f})};
}

}  // namespace

// The background colours leave out alpha, which then defaults to 1, so the tile is opaque.
const std::vector<SkillIcon>& SkillIcons() {
    static const std::vector<SkillIcon> icons = {
        {"FireArrow", {0.95f, 0.45f, 0.15f}, {0.5f, 0.1f, 0.04f}, FireArrow()},
        {"Poison", {0.55f, 0.3f, 0.72f}, {0.2f, 0.07f, 0.3f}, Poison()},
        {"Thunder", {0.28f, 0.38f, 0.8f}, {0.07f, 0.09f, 0.28f}, Thunder()},
        {"Shield", {0.32f, 0.62f, 0.86f}, {0.07f, 0.2f, 0.38f}, Shield()},
        {"Defender", {0.2f, 0.68f, 0.68f}, {0.04f, 0.25f, 0.28f}, Defender()},
        {"Guardian", {0.86f, 0.22f, 0.27f}, {0.32f, 0.05f, 0.08f}, Guardian()},
        {"Magnet", {0.52f, 0.57f, 0.65f}, {0.16f, 0.18f, 0.24f}, Magnet()},
        {"AttackDamage", {0.86f, 0.42f, 0.16f}, {0.36f, 0.14f, 0.04f}, AttackDamage()},
        {"Health", {0.96f, 0.55f, 0.65f}, {0.45f, 0.1f, 0.2f}, Health()},
        {"AttackSpeed", {0.96f, 0.72f, 0.22f}, {0.48f, 0.26f, 0.04f}, AttackSpeed()},
        {"MovementSpeed", {0.32f, 0.74f, 0.42f}, {0.06f, 0.28f, 0.13f}, MovementSpeed()},
    };
    return icons;
}

// Works in units of the width and centres the tile at (0.5, 0.5), so it expects a square picture.
// A level of 0 lights no pip, and one above the number of levels lights them all.
void DrawSkillIcon(Picture& picture, const SkillIcon& skill, int level, int levels) {
    const float margin = 2.0f / float(picture.Size());
    const auto tile = [=](Point p) { return Box(p, {0.5f, 0.5f}, {0.5f - margin, 0.5f - margin}, 0.18f); };
    picture.Fill(tile, [&](Point p) { return Mix(skill.Top, skill.Bottom, p.y); });
    picture.Fill([=](Point p) { return std::abs(tile(p) + 0.025f) - 0.008f; }, {1.0f, 1.0f, 1.0f, 0.3f});

    // Joins the parts into one silhouette so the shadow is painted in a single pass; separate
    // translucent shadows would darken where parts overlap. Capturing by reference works here
    // because Fill calls the shape before it returns.
    const auto glyph = [&](Point p) {
        float d = 1e9f;
        for (const GlyphPart& part : skill.Glyph) d = Union(d, part.Shape(p));
        return d;
    };
    const Point shadow{0.022f, 0.026f};
    picture.Fill([&](Point p) { return glyph(p - shadow); }, {0.0f, 0.0f, 0.0f, 0.35f});
    for (const GlyphPart& part : skill.Glyph) picture.Fill(part.Shape, part.Paint);

    // One pip per level, lit up to the level the pick reaches.
    const float spacing = 0.11f, y = 0.885f;
    // Centres the row on x 0.5: three levels put the pips at 0.39, 0.5 and 0.61.
    const float first = 0.5f - spacing * float(levels - 1) * 0.5f;
    for (int i = 0; i < levels; ++i) {
        const Point centre{first + spacing * float(i), y};
        picture.Fill([=](Point p) { return Circle(p, centre, 0.04f); }, {0.0f, 0.0f, 0.0f, 0.45f});
        // The lit disc is smaller than the dark one beneath it, which stays visible as a rim.
        if (i < level) picture.Fill([=](Point p) { return Circle(p, centre, 0.028f); }, Gold);
    }
}

}  // namespace Velmora::Icons
