// Makes the fight's HUD and panels usable in scene files: the level text, the experience and
// health bars, the pause panel and its skill entries, the warning panel, the game-over panel and
// its summary, the scene button, and the gold display. A scene is refused when one of them names
// none of the objects it cannot work without (each check names the field).
#pragma once

namespace Velmora::Hud {

void RegisterHudTypes();

}  // namespace Velmora::Hud
