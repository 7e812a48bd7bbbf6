// Places an element's children: the active children with a RectTransform, in hierarchy order.
// A layout anchors each child at its own top-left corner and sets its anchored position (and, for
// a grid, its size), so a child keeps its size unless the grid gives it the cell's. The children
// as a block are placed inside the padding by ChildAlignment.
//
// A layout rebuilds before the interface is drawn or hit by pointers whenever it is dirty: marked
// with SetDirty, or its children (added, removed, activated, resized), its own size or its
// settings changed since the last rebuild. LayoutRebuilder::ForceRebuildLayoutImmediate rebuilds
// at once, for code that reads positions right after changing the children.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace Velmora::Ui {

class RectTransform;

struct LayoutPadding {
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Top = 0;
    int32_t Bottom = 0;
};

class LayoutGroup : public Scenes::Component {
public:
    LayoutPadding Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    void SetDirty() { _dirty = true; }
    // Whether a rebuild is due (see above).
    bool IsDirty() const;
    // Places the children now.
    void Rebuild();

protected:
    // The children to place, in order.
    std::vector<RectTransform*> Children() const;
    // Sets a child's anchors to the parent's top-left corner and its top-left at (x, y) pixels of
    // layout space: x rightwards from the left edge, y downwards from the top edge.
    static void Place(RectTransform& child, float x, float y, float2 size);
    // The element's rectangle in its own space.
    UiRect OwnRect() const;

    virtual void Arrange() = 0;
    // The children packed one after another along x (0) or y (1), each aligned across the line.
    void ArrangeLine(int along, float spacing);
    // Numbers of the settings, so a change to them is seen as dirt.
    virtual std::vector<float> Settings() const = 0;

private:
    std::vector<float> Snapshot() const;

    bool _dirty = true;
    std::vector<float> _built;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;

protected:
    void Arrange() override;
    std::vector<float> Settings() const override { return {Spacing}; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f;

protected:
    void Arrange() override;
    std::vector<float> Settings() const override { return {Spacing}; }
};

// Cells filled row by row from the upper left. Flexible fits as many columns as the width holds;
// FixedColumnCount and FixedRowCount take ConstraintCount columns or rows.
enum class GridConstraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    float2 CellSize{100.0f};
    float2 Spacing{0.0f};
    GridConstraint Constraint = GridConstraint::Flexible;
    int32_t ConstraintCount = 2;

protected:
    void Arrange() override;
    std::vector<float> Settings() const override {
        return {CellSize.x, CellSize.y, Spacing.x, Spacing.y, float(Constraint), float(ConstraintCount)};
    }
};

class LayoutRebuilder {
public:
    // Rebuilds every enabled layout at and below the element, parents before children.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds the dirty layouts of an active tree, parents before children.
    static void RebuildDirty(Scenes::SceneObject& root);
};

}  // namespace Velmora::Ui
