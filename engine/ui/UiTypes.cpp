/*
 * Registers the interface's enums, one record and the components with the type registry, pairing
 * each field's name with a pointer to its member. Enums and the record come first, then the
 * components. Two templates add the fields that several components inherit from a common base, and
 * the callers add the rest. Some types also carry a check that throws a FieldError naming the
 * field to blame.
 */
#include "engine/ui/UiTypes.h"

#include <cmath>
#include <mutex>

#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldText.h"

namespace Velmora::Ui {

namespace {

// The test negates what is allowed, so NaN, for which every comparison is false, is refused along
// with 0 and negative sizes; isfinite then refuses infinity. Text and WorldText share it.
void CheckFontSize(float size) {
    if (!(size > 0.0f && std::isfinite(size))) throw Scenes::FieldError::At("FontSize", "a font size is finite and above 0");
}

// T has to derive from Selectable, since the pointers name that class's members. The builder comes
// by reference so that the caller can go on adding the fields of its own type, as Toggle and
// Slider do.
template <class T>
void SelectableFields(Scenes::TypeBuilder<T>& type) {
    type.Field("Interactable", &Selectable::Interactable)
        .Field("KeyNavigation", &Selectable::KeyNavigation)
        .Field("TargetGraphic", &Selectable::TargetGraphic)
        .Field("NormalColor", &Selectable::NormalColor)
        .Field("PressedColor", &Selectable::PressedColor)
        .Field("DisabledColor", &Selectable::DisabledColor)
        .Field("SelectedColor", &Selectable::SelectedColor);
}

// Adds what the three layout groups share. Spacing is not among it: each caller registers that
// through its own class.
template <class T>
void LayoutFields(Scenes::TypeBuilder<T>& type) {
    type.Field("Padding", &LayoutGroup::Padding).Field("ChildAlignment", &LayoutGroup::ChildAlignment);
}

}  // namespace

void RegisterUiTypes() {
    static std::once_flag once;
    // One caller runs the block while others wait for it, so later calls and calls from other
    // threads register nothing twice. If the block throws, the flag stays unset and the next call
    // starts again from the first enum.
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        // The numbers follow the order of the enumerators, which AnchorFractions also counts on:
        // LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across and 7 / 3 = 2 gives 1 downwards. A
        // reordered enum needs both changed.
        TypeRegistry::Enum<TextAnchor>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                        {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                        {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
        TypeRegistry::Enum<SpriteShape>({{"None", 0}, {"RoundedRectangle", 1}, {"Circle", 2}, {"Ring", 3}});
        TypeRegistry::Enum<ImageType>({{"Simple", 0}, {"Filled", 1}});
        TypeRegistry::Enum<FillMethod>({{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
        TypeRegistry::Enum<GridConstraint>({{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
        TypeRegistry::Enum<SliderDirection>({{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});

        TypeRegistry::Record<LayoutPadding>("LayoutPadding")
            .Field("Left", &LayoutPadding::Left)
            .Field("Right", &LayoutPadding::Right)
            .Field("Top", &LayoutPadding::Top)
            .Field("Bottom", &LayoutPadding::Bottom);

        TypeRegistry::Component<Canvas>("Canvas")
            .Field("ReferenceResolution", &Canvas::ReferenceResolution)
            .Field("MatchWidthOrHeight", &Canvas::MatchWidthOrHeight)
            .Field("SortOrder", &Canvas::SortOrder)
            .Check([](const Canvas& canvas) {
                // A side that is NaN fails the comparison and is refused together with zero and
                // negative ones.
                if (!(canvas.ReferenceResolution.x > 0.0f && canvas.ReferenceResolution.y > 0.0f))
                    throw Scenes::FieldError::At("ReferenceResolution", "both sides are above 0");
            });
        TypeRegistry::Component<RectTransform>("RectTransform")
            .Field("AnchorMin", &RectTransform::AnchorMin)
            .Field("AnchorMax", &RectTransform::AnchorMax)
            .Field("Pivot", &RectTransform::Pivot)
            .Field("AnchoredPosition", &RectTransform::AnchoredPosition)
            .Field("SizeDelta", &RectTransform::SizeDelta);
        TypeRegistry::Component<CanvasGroup>("CanvasGroup")
            .Field("Alpha", &CanvasGroup::Alpha)
            .Field("Interactable", &CanvasGroup::Interactable)
            .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
        // Color and RaycastTarget are members of the Graphic base, listed again under each graphic
        // component. The field named FillMethod is kept in the member Method, whose type already
        // has that name.
        TypeRegistry::Component<Image>("Image")
            .Field("Color", &Graphic::Color)
            .Field("RaycastTarget", &Graphic::RaycastTarget)
            .Field("Sprite", &Image::Sprite)
            .Field("Shape", &Image::Shape)
            .Field("Type", &Image::Type)
            .Field("FillMethod", &Image::Method)
            .Field("FillOrigin", &Image::FillOrigin)
            .Field("FillClockwise", &Image::FillClockwise)
            .Field("FillAmount", &Image::FillAmount);
        // Some registered names differ from the members behind them: Text is Content, Font is
        // FontName and RichText is Rich. A member can be renamed without touching its string, but
        // a changed string changes the name that scene and template files have to use.
        TypeRegistry::Component<Text>("Text")
            .Field("Color", &Graphic::Color)
            .Field("RaycastTarget", &Graphic::RaycastTarget)
            .Field("Text", &Text::Content)
            .Field("Font", &Text::FontName)
            .Field("FontSize", &Text::FontSize)
            .Field("Alignment", &Text::Alignment)
            .Field("Wrap", &Text::Wrap)
            .Field("RichText", &Text::Rich)
            .Field("MaxVisibleCharacters", &Text::MaxVisibleCharacters)
            .Check([](const Text& text) { CheckFontSize(text.FontSize); });
        // WorldText is a plain component and not a Graphic, so Color is its own member here and
        // there is no RaycastTarget.
        TypeRegistry::Component<WorldText>("WorldText")
            .Field("Text", &WorldText::Content)
            .Field("Font", &WorldText::FontName)
            .Field("FontSize", &WorldText::FontSize)
            .Field("Color", &WorldText::Color)
            .Field("Offset", &WorldText::Offset)
            .Check([](const WorldText& text) { CheckFontSize(text.FontSize); });

        auto button = TypeRegistry::Component<Button>("Button");
        SelectableFields(button);
        auto toggle = TypeRegistry::Component<Toggle>("Toggle");
        SelectableFields(toggle);
        // IsOn is bound to the member itself and not to SetIsOn, so a value written through the
        // field raises no OnValueChanged. Toggle::OnEnable brings the checkmark into line.
        toggle.Field("IsOn", &Toggle::IsOn).Field("Checkmark", &Toggle::Checkmark);
        auto slider = TypeRegistry::Component<Slider>("Slider");
        SelectableFields(slider);
        slider.Field("MinValue", &Slider::MinValue)
            .Field("MaxValue", &Slider::MaxValue)
            .Field("Value", &Slider::Value)
            .Field("WholeNumbers", &Slider::WholeNumbers)
            .Field("Direction", &Slider::Direction)
            .Field("FillRect", &Slider::FillRect)
            .Field("HandleRect", &Slider::HandleRect)
            .Check([](const Slider& slider) {
                // Equal ends pass, so 5 to 5 is a valid range, while 5 to 4 is refused, as is NaN
                // at either end. MaxValue is blamed whichever end is at fault.
                if (!(slider.MinValue <= slider.MaxValue)) throw Scenes::FieldError::At("MaxValue", "is below MinValue");
            });

        auto horizontal = TypeRegistry::Component<HorizontalLayoutGroup>("HorizontalLayoutGroup");
        LayoutFields(horizontal);
        horizontal.Field("Spacing", &HorizontalLayoutGroup::Spacing);
        auto vertical = TypeRegistry::Component<VerticalLayoutGroup>("VerticalLayoutGroup");
        LayoutFields(vertical);
        vertical.Field("Spacing", &VerticalLayoutGroup::Spacing);
        auto grid = TypeRegistry::Component<GridLayoutGroup>("GridLayoutGroup");
        LayoutFields(grid);
        grid.Field("CellSize", &GridLayoutGroup::CellSize)
            .Field("Spacing", &GridLayoutGroup::Spacing)
            .Field("Constraint", &GridLayoutGroup::Constraint)
            .Field("ConstraintCount", &GridLayoutGroup::ConstraintCount)
            .Check([](const GridLayoutGroup& grid) {
                // Zero is allowed for a cell, unlike for the canvas's reference resolution;
                // negative sides and NaN are not.
                if (!(grid.CellSize.x >= 0.0f && grid.CellSize.y >= 0.0f))
                    throw Scenes::FieldError::At("CellSize", "a cell size is not negative");
                // The count is looked at only when rows or columns are fixed, so a Flexible grid
                // may hold any number there, 0 included.
                if (grid.Constraint != GridConstraint::Flexible && grid.ConstraintCount < 1)
                    throw Scenes::FieldError::At("ConstraintCount", "a fixed count of rows or columns is at least 1");
            });
    });
}

}  // namespace Velmora::Ui
