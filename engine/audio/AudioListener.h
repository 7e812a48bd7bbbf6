// Where the player's ears are: put it on the camera's object. Positioned sources are faded by
// their distance from it and panned by its right vector. With several enabled listeners the one
// enabled first hears; with none, sources are heard flat.
#pragma once

#include <vector>

#include "engine/audio/AudioMix.h"
#include "engine/scene/Component.h"

namespace Velmora::Audio {

class AudioListener final : public Scenes::Component {
public:
    ~AudioListener() override;

    ListenerPose Pose() const;

    void OnEnable() override;
    void OnDisable() override;

    // The listener that hears, or null.
    static AudioListener* Active();
};

}  // namespace Velmora::Audio
