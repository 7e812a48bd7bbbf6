// The settings panel. So far it holds the notice the sound switch gives: subscribers (the music
// player) hear the new value right after it has been stored.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Velmora::Frontend {

class SettingsManager final : public Scenes::Component {
public:
    static inline Core::Event<bool> OnSoundUpdate;
};

}  // namespace Velmora::Frontend
