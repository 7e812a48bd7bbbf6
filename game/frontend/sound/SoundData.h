// The designer's sound table, a data asset (Resources/Sounds/SoundData.json):
//   { "type": "SoundData", "soundClips": [ { "soundType": "GoldCollect",
//       "clip": { "path": "Sounds/GoldCollect" }, "volume": 0.8 } ] }
#pragma once

#include <vector>

#include "game/frontend/sound/SoundClip.h"

namespace Velmora::Sounds {

struct SoundData {
    std::vector<SoundClip> soundClips;

    // The first entry for the type, or null.
    const SoundClip* GetSoundClip(Enums::SoundType soundType) const {
        for (const SoundClip& entry : soundClips)
            if (entry.soundType == soundType) return &entry;
        return nullptr;
    }
};

}  // namespace Velmora::Sounds
