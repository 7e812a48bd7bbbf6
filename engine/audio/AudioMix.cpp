/*
 * Computes a voice's gain and pan from plain values, with no state kept between calls.
 */
#include "engine/audio/AudioMix.h"

#include <algorithm>

namespace Velmora::Audio {

float LinearRollOff(float distance, float minDistance, float maxDistance) {
    // Testing the near limit first means the division is reached only when max is above min. With
    // limits 1 and 5, a distance of 3 gives 2 / 4 = 0.5.
    if (distance <= minDistance) return 1.0f;
    if (distance >= maxDistance) return 0.0f;
    return (maxDistance - distance) / (maxDistance - minDistance);
}

VoiceMix MixFor(const MixSettings& settings, const float3& sourcePosition, const ListenerPose* listener) {
    const float volume = settings.Mute ? 0.0f : std::clamp(settings.Volume, 0.0f, 1.0f);
    const float blend = std::clamp(settings.SpatialBlend, 0.0f, 1.0f);
    if (!listener || blend == 0.0f) return {volume, 0.0f};
    const float3 offset = sourcePosition - listener->Position;
    const float distance = glm::length(offset);
    const float rollOff = LinearRollOff(distance, settings.MinDistance, settings.MaxDistance);
    float pan = 0.0f;
    const float rightLength = glm::length(listener->Right);
    // A source on top of the listener has no direction, so it stays centred instead of dividing by
    // zero.
    if (distance > 1e-5f && rightLength > 1e-5f)
        pan = std::clamp(glm::dot(offset / distance, listener->Right / rightLength), -1.0f, 1.0f);
    // Volume 0.8, blend 0.5 and roll-off 0.5 give 0.8 * (0.5 + 0.25) = 0.6.
    return {volume * ((1.0f - blend) + blend * rollOff), blend * pan};
}

}  // namespace Velmora::Audio
