/*
 * Registers the audio components and the clip reference with the scene type registry, binding
 * field names to members and giving some of them an allowed range. A check over the whole
 * AudioSource then holds the rules on volume and distances, including the one that compares two
 * fields.
 */
#include "engine/audio/AudioTypes.h"

#include <cmath>
#include <mutex>

#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Audio {

void RegisterAudioTypes() {
    static std::once_flag once;
    // If the registration throws, call_once leaves the flag unset, so a later call runs it again
    // from the top.
    std::call_once(once, [] {
        using Scenes::FieldRange;
        using Scenes::TypeRegistry;
        TypeRegistry::Record<AudioClipRef>("AudioClipRef").Field("path", &AudioClipRef::Path);
        TypeRegistry::Component<AudioSource>("AudioSource")
            .Field("Clip", &AudioSource::Clip)
            .Field("Volume", &AudioSource::Volume, FieldRange::Unit())
            .Field("Pitch", &AudioSource::Pitch)
            .Field("Loop", &AudioSource::Loop)
            .Field("Mute", &AudioSource::Mute)
            .Field("PlayOnAwake", &AudioSource::PlayOnAwake)
            .Field("SpatialBlend", &AudioSource::SpatialBlend, FieldRange::Unit())
            .Field("MinDistance", &AudioSource::MinDistance, FieldRange::AtLeast(0))
            .Field("MaxDistance", &AudioSource::MaxDistance)
            .Field("ReverbZoneMix", &AudioSource::ReverbZoneMix)
            .Field("DopplerLevel", &AudioSource::DopplerLevel)
            .Field("Spread", &AudioSource::Spread)
            .Check([](const AudioSource& source) {
                if (!(std::isfinite(source.Volume) && source.Volume >= 0.0f))
                    throw Scenes::FieldError::At("Volume", "a volume is finite and not negative");
                // Negating the wanted comparison also refuses NaN, which a plain `MinDistance < 0`
                // would let through.
                if (!(source.MinDistance >= 0.0f)) throw Scenes::FieldError::At("MinDistance", "a distance is not negative");
                // Strictly greater: 1 and 500 pass, 1 and 1 are refused.
                if (!(source.MaxDistance > source.MinDistance))
                    throw Scenes::FieldError::At("MaxDistance", "the roll-off ends beyond MinDistance");
            });
        TypeRegistry::Component<AudioListener>("AudioListener");
    });
}

}  // namespace Velmora::Audio
