/*
 * Smooths the unscaled frame time and formats it as a text label sized from the screen height.
 */
#include "game/core/helpers/FpsCounter.h"

#include <fmt/format.h>

#include "engine/scene/SceneRuntime.h"

namespace Velmora::Helpers {

// Moves a tenth of the way to the newest frame time: from 0, steady 0.02 s frames give 0.002, then
// 0.0038.
void FpsCounter::OnUpdate() { deltaTime += (Runtime().Time().UnscaledDeltaTime - deltaTime) * 0.1f; }

FpsCounter::GuiLabel FpsCounter::Label(int screenWidth, int screenHeight) const {
    GuiLabel label;
    label.Width = static_cast<float>(screenWidth);
    label.Height = static_cast<float>(screenHeight) * 2.0f / 100.0f;
    label.FontSize = screenHeight * 5 / 100;
    label.Color = float4(0.0f, 0.0f, 0.5f, 1.0f);
    label.Text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
    return label;
}

}  // namespace Velmora::Helpers
