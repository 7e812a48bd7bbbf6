/*
 * Describes the sound enum, the table records and the three sound components to the type registry,
 * giving each field the name under which data refers to it. The registered member pointers are the
 * ones the components read at run time, so a new designer-set field needs both a member and an
 * entry here.
 */
#include "game/frontend/sound/SoundTypes.h"

#include <mutex>

#include "engine/audio/AudioTypes.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frontend/sound/LobbyMusic.h"
#include "game/frontend/sound/MainMusicLoop.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Sounds {

void RegisterSoundTypes() {
    // Repeated calls, from any thread, register the types a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::FieldRange;
        using Scenes::TypeRegistry;
        using Enums::SoundType;
        // The records and components below have fields of audio types, so those are registered
        // first.
        Audio::RegisterAudioTypes();
        // Data files write these names, as in "soundType": "GoldCollect", so renaming one breaks
        // the entries that use it. The numbers run from 0 to 29 without gaps or repeats.
        TypeRegistry::Enum<SoundType>({
            {"None", 0}, {"FoodStep", 1}, {"GameSkillSelect", 2}, {"PlayerTakeDamage", 3}, {"GuardianDamageDealt", 4},
            {"Thunder", 5}, {"PoisonActivated", 6}, {"PoisonDamage", 7}, {"FireArrow", 8}, {"DefenderActivated", 9},
            {"DefenderDeactivated", 10}, {"DefenderDamageDealt", 11}, {"ShieldActivated", 12}, {"ShieldDeactivated", 13},
            {"ItemCollect", 14}, {"GoldCollect", 15}, {"ExperienceCollect", 16}, {"EnemyDeath", 17}, {"LevelUp", 18},
            {"UIClickButton", 19}, {"UILimbSelect", 20}, {"UILimbPutOnSlot", 21}, {"UILimbMerge", 22},
            {"UILimbInfoPopup", 23}, {"UIStartGame", 24}, {"UISlotPurchase", 25}, {"MeleePunch", 26},
            {"PlayerDeath", 27}, {"InGameMusic", 28}, {"Menu", 29},
        });
        TypeRegistry::Record<SoundClip>("SoundClip")
            .Field("soundType", &SoundClip::soundType)
            .Field("clip", &SoundClip::clip)
            .Field("volume", &SoundClip::volume, FieldRange::Unit())
            .Field("is3D", &SoundClip::is3D);
        TypeRegistry::Record<SoundData>("SoundData").Field("soundClips", &SoundData::soundClips);
        // The order of x and y is not checked here; LobbyMusic::OnStart refuses a range such as x
        // 2, y 2.
        TypeRegistry::Record<LoopRange>("LoopRange").Field("x", &LoopRange::x).Field("y", &LoopRange::y);
        // SoundManager::OnCreate reads both counts once to build its sources, so a later change to
        // them adds none.
        TypeRegistry::Component<SoundManager>("SoundManager")
            .Field("dontDestroyOnLoad", &SoundManager::dontDestroyOnLoad)
            .Field("maxMultipleMonoSound", &SoundManager::maxMultipleMonoSound, FieldRange::Count(FieldRange::MaxSources))
            .Field("maxMultipleStereoSound", &SoundManager::maxMultipleStereoSound, FieldRange::Count(FieldRange::MaxSources))
            .Field("soundData", &SoundManager::soundData);
        // Has no fields to set: the player takes the AudioSource from its own object and its
        // tracks from the sound table.
        TypeRegistry::Component<MainMusicLoop>("MainMusicLoop");
        TypeRegistry::Component<LobbyMusic>("LobbyMusic")
            .Field("musicTracks", &LobbyMusic::musicTracks)
            .Field("crossFadeTime", &LobbyMusic::crossFadeTime, FieldRange::AtLeast(0))
            .Field("loop", &LobbyMusic::loop)
            .Field("maxVolume", &LobbyMusic::maxVolume, FieldRange::Unit());
    });
}

}  // namespace Velmora::Sounds
