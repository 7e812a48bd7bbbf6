#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ui;

// Rectangles as (x, y, w, h) in canvas units, compared as floats.
std::vector<float> Numbers(const std::vector<UiRect>& rects) {
    std::vector<float> out;
    for (const UiRect& r : rects) out.insert(out.end(), {r.X, r.Y, r.Width, r.Height});
    return out;
}

class UiLayouts : public ::testing::Test {
protected:
    // A 300 x 200 panel at (100, 100) with children of the given sizes.
    template <class Layout>
    Layout& Panel(const std::vector<float2>& sizes) {
        panel = &ui.Element("Panel", nullptr, {100, 100, 300, 200});
        for (size_t i = 0; i < sizes.size(); ++i)
            children.push_back(&ui.Element("Child" + std::to_string(i), panel, {0, 0, sizes[i].x, sizes[i].y}));
        return panel->AddComponent<Layout>();
    }
    std::vector<UiRect> Rects() {
        std::vector<UiRect> rects;
        for (auto* child : children)
            if (child->ActiveSelf()) rects.push_back(child->GetComponent<RectTransform>()->CanvasRect());
        return rects;
    }
    void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*panel->GetComponent<RectTransform>()); }

    Tests::UiTestScene ui;
    Scenes::SceneObject* panel = nullptr;
    std::vector<Scenes::SceneObject*> children;
};

TEST_F(UiLayouts, HorizontalPlacesChildrenLeftToRightInsideThePaddingByAlignment) {
    auto& layout = Panel<HorizontalLayoutGroup>({{50, 40}, {30, 60}});
    layout.Padding = {10, 20, 5, 15};
    layout.Spacing = 4;
    // Inner box: x 110..380, y (top) 295 down to 115.
    struct Case {
        TextAnchor alignment;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {110, 255, 50, 40, 164, 235, 30, 60}},
        {TextAnchor::MiddleCenter, {110 + 93, 185, 50, 40, 110 + 147, 175, 30, 60}},
        {TextAnchor::LowerRight, {296, 115, 50, 40, 350, 115, 30, 60}},
    };
    for (const Case& c : cases) {
        layout.ChildAlignment = c.alignment;
        Rebuild();
        EXPECT_EQ(Numbers(Rects()), c.expected) << int(c.alignment);
    }
}

TEST_F(UiLayouts, VerticalStacksChildrenTopDown) {
    auto& layout = Panel<VerticalLayoutGroup>({{50, 40}, {30, 60}});
    layout.Padding = {10, 20, 5, 15};
    layout.Spacing = 4;
    Rebuild();
    EXPECT_EQ(Numbers(Rects()), (std::vector<float>{110, 255, 50, 40, 110, 191, 30, 60}));
    layout.ChildAlignment = TextAnchor::LowerRight;
    Rebuild();
    // Block of 104 ending at y 115; children flush right at x 380.
    EXPECT_EQ(Numbers(Rects()), (std::vector<float>{330, 179, 50, 40, 350, 115, 30, 60}));
}

TEST_F(UiLayouts, GridFillsRowsWithCellsOfItsSize) {
    auto& layout = Panel<GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    layout.CellSize = {80, 50};
    layout.Spacing = {10, 5};
    layout.Padding = {10, 0, 10, 0};
    Rebuild();
    // 290 wide inside: three columns (80 + 10 + 80 + 10 + 80 = 260 fits, four would not).
    EXPECT_EQ(Numbers(Rects()), (std::vector<float>{110, 240, 80, 50, 200, 240, 80, 50, 290, 240, 80, 50,  //
                                                    110, 185, 80, 50, 200, 185, 80, 50}));
    layout.Constraint = GridConstraint::FixedColumnCount;
    layout.ConstraintCount = 2;
    layout.ChildAlignment = TextAnchor::UpperCenter;
    Rebuild();
    // Two columns, block 170 wide centred in the 290 inside.
    EXPECT_EQ(Rects()[0].X, 110 + 60);
    EXPECT_EQ(Rects()[1].X, 110 + 60 + 90);
    EXPECT_EQ(Rects()[4].Y, 240 - 110);
    layout.Constraint = GridConstraint::FixedRowCount;
    Rebuild();
    // Two rows of five children: three columns.
    EXPECT_EQ(Rects()[2].Y, 240);
    EXPECT_EQ(Rects()[3].Y, 185);
}

TEST_F(UiLayouts, ALayoutRebuildsBeforeDrawingOnceItsChildrenChange) {
    auto& layout = Panel<HorizontalLayoutGroup>({{50, 40}, {30, 60}});
    ui.Draw();
    EXPECT_EQ(Rects()[1].X, 150);

    // Deactivating the first child closes the gap at the next drawing, not before.
    children[0]->SetActive(false);
    EXPECT_EQ(Rects()[0].X, 150);
    ui.Draw();
    EXPECT_EQ(Rects()[0].X, 100);

    // So does a child added later, and one that changes its size.
    children[0]->SetActive(true);
    children.push_back(&ui.Element("Late", panel, {0, 0, 20, 20}));
    ui.events.RaycastAll({0, 0});  // hit-testing rebuilds too
    EXPECT_EQ(Numbers(Rects()), (std::vector<float>{100, 260, 50, 40, 150, 240, 30, 60, 180, 280, 20, 20}));
    children[0]->GetComponent<RectTransform>()->SizeDelta = {70, 40};
    ui.Draw();
    EXPECT_EQ(Rects()[2].X, 200);

    // A rebuild forced at once needs no drawing.
    layout.Spacing = 10;
    Rebuild();
    EXPECT_EQ(Rects()[2].X, 220);
}

}  // namespace
