/*
 * Resolves a reference to its clip, where a clip handed over in code takes precedence over the
 * path and the path goes through the shared cache of AudioClips.
 */
#include "engine/audio/AudioClipRef.h"

#include "engine/audio/AudioClips.h"

namespace Velmora::Audio {

AudioClipRef AudioClipRef::Of(std::shared_ptr<const AudioClip> clip) {
    AudioClipRef ref;
    if (clip) ref.Path = clip->Name();
    ref._clip = std::move(clip);
    return ref;
}

std::shared_ptr<const AudioClip> AudioClipRef::Load() const {
    if (_clip) return _clip;
    if (Path.empty()) return nullptr;
    return AudioClips::Load(Path);
}

std::shared_ptr<const AudioClip> AudioClipRef::TryLoad() const {
    if (_clip) return _clip;
    if (Path.empty()) return nullptr;
    return AudioClips::TryLoad(Path);
}

double AudioClipRef::Length() const {
    // Asking for the length can read and decode the file.
    const auto clip = TryLoad();
    return clip ? clip->Length() : 0.0;
}

}  // namespace Velmora::Audio
