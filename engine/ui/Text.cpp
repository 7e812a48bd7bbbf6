/*
 * Connects a text component to TextLayout by scaling its font size to window pixels. Populate
 * draws into the element's screen rectangle, while PreferredSize measures with the same style.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Velmora::Ui {

TextStyle Text::Style(float pixelScale) const {
    return {FontName, FontSize * pixelScale, Color * Tint(), Alignment, Wrap, Rich, MaxVisibleCharacters};
}

int Text::CharacterCount() const { return Ui::RichText::CharacterCount(Content, Rich); }

float2 Text::PreferredSize() const {
    const Canvas* canvas = Rect() ? Rect()->GetCanvas() : Canvas::RootOf(Owner());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    try {
        // Measured at the pixel size used for drawing and then divided back, so whole-pixel glyph
        // advances are counted as they will appear.
        return TextLayout::Measure(Content, Style(scale)) / scale;
    } catch (const std::exception& error) {
        Log::Error("Text on '{}': {}", Owner().Name(), error.what());
        return float2(0.0f);
    }
}

void Text::Populate(DrawContext& context) {
    const RectTransform* rect = Rect();
    if (!rect || Content.empty()) return;
    try {
        TextLayout::Emit(context.List, Content, Style(context.OnCanvas.ScaleFactor()), rect->ScreenRect(), context.Alpha);
    } catch (const std::exception& error) {
        // Populate can fail on every draw, so the flag limits the log to the first failure.
        if (!_reported) Log::Error("Text on '{}': {}", Owner().Name(), error.what());
        _reported = true;
    }
}

}  // namespace Velmora::Ui
