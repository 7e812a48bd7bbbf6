/*
 * Covers the path of text from markup to drawn glyphs: parsing colour tags, laying out and
 * measuring lines, emitting quads, choosing the font atlas and projecting text from the world into
 * the viewport. Expected positions are mostly derived from TextLayout::Measure and the font's own
 * line height, so the tests do not hard-code glyph sizes. Many checks count vertices, at four to a
 * glyph, and rely on spaces drawing none.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/WorldText.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ui;

const float4 White{1.0f};
const float4 Red{1, 0, 0, 1};
const float4 Green{0, 1, 0, 1};

std::u32string Codes(const std::vector<RichChar>& chars) {
    std::u32string out;
    for (const RichChar& c : chars) out.push_back(c.Code);
    return out;
}

TEST(UiRichText, ColourTagsColourTheirCharactersAndAreNoCharactersThemselves) {
    struct Case {
        std::string text;
        std::u32string shown;
        std::vector<float4> colors;
    };
    // Closing a tag returns to the colour outside it, so c in the second case is red again and not
    // white. Tag names and hex digits may be in either case, and two further digits give the
    // alpha: 80 is 128 of 255. Text that is no valid tag counts in full, as in "<color=red>x" with
    // 11 + 1 = 12 characters.
    const Case cases[] = {
        {"a<color=#FF0000>b</color>c", U"abc", {White, Red, White}},
        {"<color=#ff0000>a<color=#00FF00>b</color>c</color>d", U"abcd", {Red, Green, Red, White}},
        {"<COLOR=#00ff0080>x</Color>", U"x", {{0, 1, 0, 128.0f / 255.0f}}},
        // Not tags: shown as written.
        {"<color=red>x", U"<color=red>x", std::vector<float4>(12, White)},
        {"<color=#12345>x", U"<color=#12345>x", std::vector<float4>(15, White)},
        {"a</color>", U"a</color>", std::vector<float4>(9, White)},
        {"<b>x</b>", U"<b>x</b>", std::vector<float4>(8, White)},
        {"<color=#ff0000", U"<color=#ff0000", std::vector<float4>(14, White)},
        // Tags left open colour to the end; multi-byte characters are one each.
        {"<color=#ff0000>é€", U"é€", {Red, Red}},
    };
    for (const Case& c : cases) {
        const std::vector<RichChar> chars = RichText::Parse(c.text, White);
        EXPECT_EQ(Codes(chars), c.shown) << c.text;
        // Checked before the loop, which uses the same index for both lists.
        ASSERT_EQ(chars.size(), c.colors.size()) << c.text;
        for (size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(chars[i].Color, c.colors[i]) << c.text << " at " << i;
        EXPECT_EQ(RichText::CharacterCount(c.text), int(c.shown.size())) << c.text;
    }
    // Without rich text every tag is text.
    EXPECT_EQ(RichText::CharacterCount("<color=#ff0000>ab</color>", false), 25);
    // A faded base fades the tagged colours too.
    EXPECT_EQ(RichText::Parse("<color=#ff0000>a", {1, 1, 1, 0.5f})[0].Color, float4(1, 0, 0, 0.5f));
}

TextStyle Style(float size = 20.0f, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextStyle style;
    style.PixelSize = size;
    style.Alignment = alignment;
    return style;
}

TEST(UiText, TypewriterTextShowsTheFirstCharactersWithoutCountingTags) {
    const std::string text = "<color=#ff0000>ab</color> cd";
    TextStyle style = Style();
    // -1 means no limit. It cannot index the table below, so it is mapped to the extra last entry.
    for (int visible : {0, 1, 2, 3, 4, 5, -1}) {
        style.MaxVisibleCharacters = visible;
        Render::DrawList2D list;
        // The result is the full count of "ab cd", space included and tags left out, whatever the
        // limit is. A caller can use it to tell when the typewriter is done.
        EXPECT_EQ(TextLayout::Emit(list, text, style, {0, 0, 400, 100}), 5);
        // The space draws nothing, so showing three characters shows two glyphs.
        const int glyphs[] = {0, 1, 2, 2, 3, 4, 4};
        const int expected = glyphs[visible < 0 ? 6 : visible];
        ASSERT_EQ(list.Vertices().size(), size_t(expected) * 4) << visible;
        // Vertex 8 belongs to the third glyph, c, and exists only once three glyphs are drawn.
        if (expected >= 3) {
            EXPECT_EQ(list.Vertices()[0].Color, Red);
            EXPECT_EQ(list.Vertices()[8].Color, White);
        }
    }
}

// The top edge of each glyph's line, found from the glyph's baseline band; lines are told apart by
// the glyph's vertical position.
std::vector<int> LineOf(const std::vector<PlacedGlyph>& glyphs, float lineHeight) {
    // Glyphs must not be empty, and those on one line need nearly the same top edge, which holds
    // when all are the same letter. Adding half a line height rounds to the nearest line: a glyph
    // one line lower gives int(1.5) = 1.
    std::vector<int> lines;
    const float first = glyphs.front().Screen.Y;
    for (const PlacedGlyph& g : glyphs) lines.push_back(int((g.Screen.Y - first + lineHeight / 2) / lineHeight));
    return lines;
}

TEST(UiText, WrappingBreaksAtTheLastSpaceThatFitsAndLongWordsWhereTheyOverflow) {
    const TextStyle style = Style();
    const float lineHeight = float(Font::Get("DejaVuSans", 20)->LineHeight());
    const float wordWidth = TextLayout::Measure("xxx xxx", style).x;
    // Room for two words but not three.
    std::vector<PlacedGlyph> glyphs = TextLayout::Layout("xxx xxx xxx", style, {0, 0, wordWidth + 2, 200});
    // Eleven characters give nine glyphs, as the two spaces place none.
    EXPECT_EQ(LineOf(glyphs, lineHeight), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(glyphs[6].CharacterIndex, 8);  // the space between is dropped at the break, yet counted
    EXPECT_EQ(glyphs[6].Screen.X, glyphs[0].Screen.X);

    // A word wider than the box goes on, broken where it overflows.
    const float three = TextLayout::Measure("xxx", style).x;
    glyphs = TextLayout::Layout("xxxxxxx", style, {0, 0, three + 1, 200});
    // Room for three letters splits seven into 3, 3 and 1.
    EXPECT_EQ(LineOf(glyphs, lineHeight), (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));

    // Line breaks always break; without wrapping nothing else does.
    TextStyle unwrapped = style;
    unwrapped.Wrap = false;
    glyphs = TextLayout::Layout("xxx xxx\nxxx", unwrapped, {0, 0, 10, 200});
    EXPECT_EQ(LineOf(glyphs, lineHeight), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
    // The measured size is the widest line by the number of lines, here the first line and two
    // line heights.
    EXPECT_EQ(TextLayout::Measure("xxx xxx\nxxx", unwrapped), float2(wordWidth, lineHeight * 2));
}

TEST(UiText, AlignmentPlacesTheLinesInTheBox) {
    const Render::Rect2D box{100, 100, 300, 200};
    const float width = TextLayout::Measure("Level:1", Style()).x;
    const float lineHeight = float(Font::Get("DejaVuSans", 20)->LineHeight());
    struct Case {
        TextAnchor alignment;
        float left, top;  // of the line
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 100, 100},
        {TextAnchor::MiddleCenter, 100 + (300 - width) / 2, 100 + (200 - lineHeight) / 2},
        {TextAnchor::LowerRight, 400 - width, 300 - lineHeight},
    };
    // Laid out at the origin in a box of the same size. Subtracting it cancels the gap between the
    // line's corner and the ink of its first glyph, leaving just the offset of the line.
    const std::vector<PlacedGlyph> reference = TextLayout::Layout("Level:1", Style(), {0, 0, 300, 200});
    for (const Case& c : cases) {
        const std::vector<PlacedGlyph> glyphs = TextLayout::Layout("Level:1", Style(20, c.alignment), box);
        ASSERT_EQ(glyphs.size(), reference.size());
        // Placed as the upper-left line moved by the alignment's offset (to within pixel rounding).
        EXPECT_NEAR(glyphs[0].Screen.X - reference[0].Screen.X, c.left, 1.0f) << int(c.alignment);
        EXPECT_NEAR(glyphs[0].Screen.Y - reference[0].Screen.Y, c.top, 1.0f) << int(c.alignment);
    }
}

TEST(UiText, TextOnACanvasIsDrawnFromTheGlyphAtlasAtTheWindowsPixelSize) {
    Tests::UiTestScene ui;
    auto& label = ui.Element("Label", nullptr, {0, 0, 400, 100}, false);
    auto& text = label.AddComponent<Text>();
    text.SetText("Hi");
    text.FontSize = 20;

    Render::DrawList2D list = ui.Draw();
    // Both glyphs come from one atlas, so they share a single command.
    ASSERT_EQ(list.Commands().size(), 1u);
    ASSERT_NE(list.Commands()[0].Image, nullptr);
    // Compares addresses, so this also requires Font::Get to return the same font object for the
    // same name and size.
    EXPECT_EQ(list.Commands()[0].Image, &Font::Get("DejaVuSans", 20)->Atlas());
    EXPECT_EQ(list.Vertices().size(), 8u);
    const float2 small = text.PreferredSize();

    // On a window twice the reference the canvas doubles and the face is drawn at 40 pixels, but
    // the text keeps its size in canvas units.
    ui.canvas.SetScreenSize({1600, 1200});
    // Cleared so that the first command read below belongs to the larger window.
    list.Clear();
    Ui::UiRenderer::BuildCanvas(ui.canvas, list);
    EXPECT_EQ(list.Commands()[0].Image, &Font::Get("DejaVuSans", 40)->Atlas());
    // One unit of tolerance, since glyph metrics at 40 pixels need not be exactly twice those at
    // 20.
    EXPECT_NEAR(text.PreferredSize().x, small.x, 1.0f);
    EXPECT_NEAR(text.PreferredSize().y, small.y, 1.0f);
}

TEST(UiText, AGlyphWiderThanTheAtlasWidensItInsteadOfVanishing) {
    // A title at a big window's scale: its glyphs can be wider than the atlas began.
    TextStyle style;
    style.PixelSize = 700.0f;
    Font* font = nullptr;
    // The counter is shared by all fonts, so other tests may have raised it already; only the
    // difference matters.
    const uint64_t growths = Font::AtlasGrowths();
    const std::vector<PlacedGlyph> glyphs = TextLayout::Layout("W", style, {0, 0, 2000, 1000}, &font);
    ASSERT_EQ(glyphs.size(), 1u);
    const Render::Image2D& atlas = font->Atlas();
    EXPECT_GT(glyphs[0].Screen.Width, 512.0f);
    EXPECT_GT(Font::AtlasGrowths(), growths);
    // The uvs lie in the atlas and cover the glyph's ink.
    const Render::Rect2D uv = glyphs[0].Uv;
    // Fatal, because the loop below turns these UVs into pixel indices and would read outside the
    // atlas.
    ASSERT_LE(uv.X + uv.Width, 1.0f);
    ASSERT_LE(uv.Y + uv.Height, 1.0f);
    const int x0 = int(uv.X * float(atlas.Width)), y0 = int(uv.Y * float(atlas.Height));
    // Rounded, as the product can land just below a whole number, and truncating would then lose a
    // pixel.
    const int w = int(std::lround(uv.Width * float(atlas.Width))), h = int(std::lround(uv.Height * float(atlas.Height)));
    EXPECT_EQ(w, int(glyphs[0].Screen.Width));
    EXPECT_EQ(h, int(glyphs[0].Screen.Height));
    int inked = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) inked += atlas.Pixels[(size_t(y) * size_t(atlas.Width) + size_t(x)) * 4 + 3] > 128;
    // A W leaves much of its box empty, so a tenth is enough to show that the UVs point at real
    // ink and not at a blank area.
    EXPECT_GT(inked, w * h / 10);
}

TEST(UiText, AFaceThatDoesNotExistIsNamedInTheError) {
    TextStyle style = Style();
    style.FontName = "NoSuchFace";
    try {
        TextLayout::Measure("x", style);
        // FAIL records the failure and returns without throwing, so the handler below does not
        // catch it.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("font 'NoSuchFace'"), std::string::npos) << error.what();
    }
    // The path ends in the name of a face used elsewhere in these tests, yet it has to be refused
    // like an unknown one.
    style.FontName = "../dejavu/DejaVuSans";
    EXPECT_THROW(TextLayout::Measure("x", style), std::runtime_error);
}

TEST(UiWorldText, APointIsProjectedIntoTheViewportAndLeftOutBehindTheCamera) {
    const Render::Rect2D viewport{0, 0, 800, 600};
    const float4x4 identity(1.0f);
    EXPECT_EQ(WorldText::Project({0, 0, 0}, identity, viewport), float2(400, 300));
    // x is (0.5 + 1) / 2 * 800 = 600. y is flipped, as it grows downwards in the window: (1 - 0.5)
    // / 2 * 600 = 150.
    EXPECT_EQ(WorldText::Project({0.5f, 0.5f, 0}, identity, viewport), float2(600, 150));

    const float4x4 viewProjection = glm::perspective(glm::radians(60.0f), 800.0f / 600.0f, 0.1f, 100.0f) *
                                    glm::lookAt(float3(0, 0, -10), float3(0, 0, 0), float3(0, 1, 0));
    const std::optional<float2> ahead = WorldText::Project({0, 0, 0}, viewProjection, viewport);
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->x, 400, 1e-3f);
    EXPECT_NEAR(ahead->y, 300, 1e-3f);
    // The camera stands at z = -10 and looks towards the origin, so this point is 10 behind it. It
    // lies on the view axis, and dividing by its negative w would still give the viewport's
    // centre, so the result alone could not reveal it.
    EXPECT_FALSE(WorldText::Project({0, 0, -20}, viewProjection, viewport).has_value());

    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Fight");
    auto& enemy = runtime.CreateObject(scene, "Enemy");
    enemy.GetTransform().LocalPosition = {0, 0, -20};
    auto& number = enemy.AddComponent<WorldText>();
    number.SetText("12");
    runtime.Activate(enemy);
    Render::DrawList2D list;
    WorldText::EmitAll(runtime, list, viewProjection, viewport);
    // Also makes sure that the vertices read after the next call start at index 0.
    EXPECT_TRUE(list.Vertices().empty());
    enemy.GetTransform().LocalPosition = {0, 0, 0};
    WorldText::EmitAll(runtime, list, viewProjection, viewport);
    ASSERT_EQ(list.Vertices().size(), 8u);
    // Centred on the point.
    const float left = list.Vertices()[0].Position.x, right = list.Vertices()[5].Position.x;
    // Vertex 0 is on the first glyph's left side and vertex 5 on the second one's right. The
    // tolerance allows for ink that does not fill the measured width evenly.
    EXPECT_NEAR((left + right) / 2, 400, 3.0f);
}

}  // namespace
