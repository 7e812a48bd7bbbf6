/*
 * Positions the children of layout elements and detects when that has to be done again. Rebuild
 * calls the Arrange of the concrete layout, which works out a top-left corner per child and hands
 * it to Place, then stores a Snapshot of the numbers the result depends on. IsDirty compares a
 * fresh Snapshot with the stored one. The tree walk at the end applies this to an object and its
 * active descendants.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Ui {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (const Scenes::Transform* child : Owner().GetTransform().Children()) {
        Scenes::SceneObject& object = child->Owner();
        if (!object.ActiveSelf() || object.IsDestroyRequested()) continue;
        if (auto* rect = object.GetComponent<RectTransform>(); rect && rect->Enabled()) children.push_back(rect);
    }
    return children;
}

UiRect LayoutGroup::OwnRect() const {
    const auto* rect = Owner().GetComponent<RectTransform>();
    return rect ? rect->LocalRect() : UiRect{};
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float2 size) {
    child.AnchorMin = child.AnchorMax = float2(0.0f, 1.0f);
    child.SizeDelta = size;
    // The anchored position locates the pivot, with y upwards. A child of 100 by 40 with its pivot
    // in the middle, placed at (10, 20), gets (60, -40).
    child.AnchoredPosition = {x + size.x * child.Pivot.x, -y - size.y * (1.0f - child.Pivot.y)};
}

std::vector<float> LayoutGroup::Snapshot() const {
    std::vector<float> numbers = Settings();
    const UiRect own = OwnRect();
    numbers.insert(numbers.end(), {own.Width, own.Height, float(Padding.Left), float(Padding.Right), float(Padding.Top),
                                   float(Padding.Bottom), float(ChildAlignment)});
    // Ids are stored in hierarchy order, so swapping two children counts as a change. Positions
    // are left out: moving a child by hand does not make the layout dirty.
    for (const RectTransform* child : Children()) {
        const Scenes::ObjectId id = child->Owner().Id();
        const UiRect r = child->LocalRect();
        numbers.insert(numbers.end(), {float(id.Index), float(id.Generation), r.Width, r.Height, child->Pivot.x, child->Pivot.y});
    }
    return numbers;
}

bool LayoutGroup::IsDirty() const { return _dirty || Snapshot() != _built; }

void LayoutGroup::Rebuild() {
    Arrange();
    // Taken after Arrange, because Place may have resized children; an earlier snapshot would
    // differ at once and report dirt again.
    _built = Snapshot();
    _dirty = false;
}

void LayoutGroup::ArrangeLine(int along, float spacing) {
    const int across = 1 - along;
    const std::vector<RectTransform*> children = Children();
    const UiRect own = OwnRect();
    const float2 align = AnchorFractions(ChildAlignment);
    const float2 start{float(Padding.Left), float(Padding.Top)};
    const float2 inner{own.Width - float(Padding.Left + Padding.Right), own.Height - float(Padding.Top + Padding.Bottom)};
    std::vector<float2> sizes;
    float total = 0;
    for (RectTransform* child : children) {
        // Read before Place joins the anchors. A child that was stretched between its anchors
        // keeps its present size but no longer follows the parent.
        sizes.push_back(child->LocalRect().Size());
        total += sizes.back()[along];
    }
    if (!children.empty()) total += spacing * float(children.size() - 1);
    float2 at{0.0f};
    // The share of free room before the block: with 300 inside, three children of 80 and a spacing
    // of 10 total 260, so an alignment of 0.5 starts 20 in, and the children land at 20, 110 and
    // 200. If the children need more than there is, the room is negative and the block overflows.
    at[along] = start[along] + (inner[along] - total) * align[along];
    for (size_t i = 0; i < children.size(); ++i) {
        at[across] = start[across] + (inner[across] - sizes[i][across]) * align[across];
        Place(*children[i], at.x, at.y, sizes[i]);
        at[along] += sizes[i][along] + spacing;
    }
}

void HorizontalLayoutGroup::Arrange() { ArrangeLine(0, Spacing); }

void VerticalLayoutGroup::Arrange() { ArrangeLine(1, Spacing); }

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = Children();
    if (children.empty()) return;
    const UiRect own = OwnRect();
    const float2 align = AnchorFractions(ChildAlignment);
    const float innerW = own.Width - float(Padding.Left + Padding.Right);
    const float innerH = own.Height - float(Padding.Top + Padding.Bottom);
    const int count = int(children.size());
    const int fixed = std::max(ConstraintCount, 1);
    int columns = 1;
    if (Constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
    } else if (Constraint == GridConstraint::FixedRowCount) {
        columns = (count + fixed - 1) / fixed;
    } else if (CellSize.x + Spacing.x > 0) {
        // N cells have only N - 1 gaps, so one spacing is added to the width before dividing: 320
        // inside with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps
        // rounding from losing an exact fit.
        columns = std::max(1, int(std::floor((innerW + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))));
    }
    // Columns beyond the number of children would widen the block with empty cells and shift its
    // alignment.
    columns = std::clamp(columns, 1, count);
    const int rows = (count + columns - 1) / columns;
    const float blockW = float(columns) * CellSize.x + float(columns - 1) * Spacing.x;
    const float blockH = float(rows) * CellSize.y + float(rows - 1) * Spacing.y;
    const float startX = float(Padding.Left) + (innerW - blockW) * align.x;
    const float startY = float(Padding.Top) + (innerH - blockH) * align.y;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        Place(*children[size_t(i)], startX + float(column) * (CellSize.x + Spacing.x), startY + float(row) * (CellSize.y + Spacing.y),
              CellSize);
    }
}

namespace {

// A parent goes first because it may resize a child that is itself a layout; the child's snapshot
// then differs and it is rebuilt in the same pass. An inactive object ends the walk for its whole
// subtree.
void Rebuild(Scenes::SceneObject& object, bool onlyDirty) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components())
        if (auto* layout = dynamic_cast<LayoutGroup*>(component.get()); layout && layout->Enabled())
            if (!onlyDirty || layout->IsDirty()) layout->Rebuild();
    for (Scenes::SceneObject* child : object.ChildObjects()) Rebuild(*child, onlyDirty);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect.Owner(), false); }
void LayoutRebuilder::RebuildDirty(Scenes::SceneObject& root) { Rebuild(root, true); }

}  // namespace Velmora::Ui
