/*
 * Loads the sound table shipped with the game and walks it both ways: from entries to types, to
 * catch duplicates and unusable clips, and from types to entries, to catch gaps.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Resources.h"
#include "game/GameTypes.h"
#include "game/frontend/sound/SoundData.h"

namespace Velmora::Tests {
namespace {

using Enums::SoundType;

// The game's own table: one entry per sound type, each naming a clip the build made.
TEST(SoundData, TheGamesTableCoversEverySoundTypeWithAClipThatLoads) {
    RegisterGameTypes();
    const auto table = Scenes::Resources::Load<Sounds::SoundData>("Sounds/SoundData");
    std::set<int> seen;
    for (const Sounds::SoundClip& entry : table->soundClips) {
        // The insert reports false for a type already in the set, which is how a duplicate entry
        // shows up.
        EXPECT_TRUE(seen.insert(int(entry.SoundType())).second) << "two entries for " << int(entry.SoundType());
        EXPECT_GT(entry.Volume(), 0.0f);
        EXPECT_LE(entry.Volume(), 1.0f);
        EXPECT_GT(entry.Clip().Load()->Length(), 0.0) << entry.Clip().Path;
    }
    // The walk goes by number, so it covers whatever values lie between these two enumerators,
    // both included.
    for (int type = int(SoundType::FoodStep); type <= int(SoundType::Menu); ++type)
        EXPECT_NE(table->GetSoundClip(SoundType(type)), nullptr) << "no entry for " << type;
    EXPECT_EQ(table->GetSoundClip(SoundType::None), nullptr);
}

}  // namespace
}  // namespace Velmora::Tests
