// How loud and where a source is heard: its volume (0 when muted), faded with the distance from
// the listener by a linear roll-off and panned by the listener's right vector, both in proportion
// to the source's spatial blend (0 flat, 1 fully positioned).
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"

namespace Velmora::Audio {

struct ListenerPose {
    float3 Position = float3(0.0f);
    float3 Right = float3(1, 0, 0);
};

struct MixSettings {
    float Volume = 1.0f;
    bool Mute = false;
    float SpatialBlend = 0.0f;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
};

// 1 up to `minDistance`, 0 from `maxDistance` on, a straight line between. With max <= min the
// step is at min.
float LinearRollOff(float distance, float minDistance, float maxDistance);

// Without a listener a source is heard as if the listener stood on it: full gain, centred.
VoiceMix MixFor(const MixSettings& settings, const float3& sourcePosition, const ListenerPose* listener);

}  // namespace Velmora::Audio
