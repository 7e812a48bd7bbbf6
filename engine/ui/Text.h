// Text in its element's rectangle: a DejaVu face at FontSize canvas units (drawn at the window's
// pixel size, so it stays sharp when the canvas scales), colour, nine-way alignment, wrapping at
// the rectangle's width and colour tags (see RichText.h). MaxVisibleCharacters shows only the
// first characters, tags not counted, for text that types itself out; -1 shows all.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Velmora::Ui {

class Text : public Graphic {
public:
    std::string Content;
    std::string FontName = "DejaVuSans";
    float FontSize = 24.0f;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    bool Rich = true;
    int32_t MaxVisibleCharacters = -1;

    Text() { RaycastTarget = false; }

    const std::string& GetText() const { return Content; }
    void SetText(std::string text) { Content = std::move(text); }
    // Characters shown when all are visible; tags are not characters.
    int CharacterCount() const;
    // The unwrapped size of the text, in canvas units.
    float2 PreferredSize() const;
    // The style at a given window scale (pixels per canvas unit).
    TextStyle Style(float pixelScale) const;

    void Populate(DrawContext& context) override;

private:
    bool _reported = false;  // a face that will not open is logged once
};

}  // namespace Velmora::Ui
