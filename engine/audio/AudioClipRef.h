// A field that names an audio clip: JSON {"path": "Sounds/GoldCollect"} (see AudioClips for where
// the file is looked for); a field left out, or an empty path, holds none. Scene files and data
// assets hold clips this way; the file is read on first use, once per process however many
// references name it. Code may also hand a source a clip it made itself (Of).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Velmora::Audio {

struct AudioClipRef {
    std::string Path;

    AudioClipRef() = default;
    explicit AudioClipRef(std::string path) : Path(std::move(path)) {}
    static AudioClipRef Of(std::shared_ptr<const AudioClip> clip);

    bool IsEmpty() const { return Path.empty() && !_clip; }
    explicit operator bool() const { return !IsEmpty(); }

    // The clip, or null for an empty reference; throws AudioClipError naming the path.
    std::shared_ptr<const AudioClip> Load() const;
    // As Load, but a clip that cannot be read is logged once and gives null.
    std::shared_ptr<const AudioClip> TryLoad() const;
    // Seconds, 0 for none or a clip that cannot be read.
    double Length() const;

    friend bool operator==(const AudioClipRef& a, const AudioClipRef& b) { return a.Path == b.Path && a._clip == b._clip; }

private:
    std::shared_ptr<const AudioClip> _clip;
};

}  // namespace Velmora::Audio
