// A development script that shows the smoothed frame time and frame rate in the top-left corner
// of the screen. Label() is what the interface draws for it each time the interface is drawn.
// The target rate of 30 frames per second comes from the app's options; scripts cannot change it
// yet, so this script only measures.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velmora::Helpers {

class FpsCounter final : public Scenes::Component {
public:
    struct GuiLabel {
        // Rectangle in screen pixels from the top-left corner; the text is anchored top-left in it.
        float X = 0, Y = 0, Width = 0, Height = 0;
        int FontSize = 0;
        float4 Color;
        std::string Text;
    };

    void OnUpdate() override;

    GuiLabel Label(int screenWidth, int screenHeight) const;

    // Seconds, smoothed over recent frames; 0 until the first update.
    float DeltaTime() const { return deltaTime; }

private:
    float deltaTime = 0;
};

}  // namespace Velmora::Helpers
