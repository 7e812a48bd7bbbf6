/*
 * Renders the game's short effects in code and lists them, with the two music loops, for the tool
 * that writes the files. Each effect function allocates its own buffer, adds voices into it, then
 * calls Finish last, because Finish scales whatever has been mixed so far. The Amplitude values
 * therefore only balance the voices of one sound against each other, while the number given to
 * Finish sets how loud the sound ends up. The table pairs those functions with sound types and
 * file names, and Recipes hands them on uncalled, so rendering happens when the caller invokes
 * Make.
 */
#include "tools/velmora-synth/Sounds.h"

#include "game/enums/SoundType.h"

namespace Velmora::Synth {

namespace {

using Enums::SoundType;

// The percussive envelope most voices here share. `decay` is a time constant, not a duration: with
// 0.03 the level is down to about 0.37 at 0.033 s and 0.14 at 0.063 s. A voice needs a Length well
// above the 0.003 s attack to reach full level.
Envelope Pluck(double decay) { return {.Attack = 0.003, .Decay = decay, .Release = 0.02}; }

Buffer FoodStep() {
    Buffer b = Buffer::Seconds(0.12);
    // The fixed Seed makes this noise identical on every run; another number gives another grain
    // of the same colour.
    Noise(b, {.Length = 0.12, .Amplitude = 1.0f, .Env = Pluck(0.03), .LowPassFrom = 900, .LowPassTo = 300, .Seed = 11});
    Tone(b, {.Length = 0.1, .From = 110, .To = 70, .Amplitude = 0.4f, .Env = Pluck(0.03)});
    Finish(b, 0.5f);
    return b;
}

Buffer GameSkillSelect() {
    Buffer b = Buffer::Seconds(0.45);
    Bell(b, 0.0, Midi(76), 0.3, 0.6f);
    // Starts while the first bell still rings and ends at 0.09 + 0.36 = 0.45, exactly the buffer's
    // length. Samples past the end of a buffer that does not wrap are dropped, so lengthening a
    // voice means lengthening the buffer too.
    Bell(b, 0.09, Midi(83), 0.36, 0.6f);
    Finish(b, 0.6f);
    return b;
}

Buffer PlayerTakeDamage() {
    Buffer b = Buffer::Seconds(0.3);
    Tone(b, {.Length = 0.3, .From = 150, .To = 55, .Amplitude = 1.0f, .Env = Pluck(0.08)});
    Noise(b, {.Length = 0.12, .Amplitude = 0.6f, .Env = Pluck(0.03), .LowPassFrom = 2500, .LowPassTo = 400, .Seed = 3});
    Finish(b, 0.8f);
    return b;
}

Buffer GuardianDamageDealt() {
    Buffer b = Buffer::Seconds(0.35);
    Bell(b, 0.0, 310, 0.35, 0.7f);
    // A 30 ms burst, high-passed at 1500 Hz, gives the strike its edge; the bell alone carries the
    // rest.
    Noise(b, {.Length = 0.03, .Amplitude = 0.5f, .Env = Pluck(0.008), .LowPassFrom = 7000, .HighPass = 1500, .Seed = 5});
    Finish(b, 0.65f);
    return b;
}

Buffer Thunder() {
    Buffer b = Buffer::Seconds(0.55);
    // The glide is exponential, so halfway through the pitch is about 402 Hz, not 945. A vibrato
    // of 3 semitones at 37 Hz is too quick to hear as a wobble and roughens the tone instead.
    Tone(b, {.Length = 0.45, .From = 1800, .To = 90, .Shape = Wave::Saw, .Amplitude = 0.5f, .Env = Pluck(0.15),
             .VibratoHz = 37, .VibratoDepth = 3});
    // Outlasts the tone by 0.1 s, so the sound ends on darkening noise alone.
    Noise(b, {.Length = 0.55, .Amplitude = 0.8f, .Env = Pluck(0.12), .LowPassFrom = 6000, .LowPassTo = 500, .HighPass = 200, .Seed = 17});
    Finish(b, 0.8f);
    return b;
}

Buffer PoisonActivated() {
    Buffer b = Buffer::Seconds(0.5);
    const int notes[] = {55, 58, 62, 57, 61, 65};
    // A note starts every 0.07 s and lasts 0.1 s, so neighbours overlap by 0.03 s. Each one slides
    // up 5 semitones; the sixth starts at 0.35 and ends at 0.45, inside the buffer.
    for (int i = 0; i < 6; ++i)
        Tone(b, {.Start = i * 0.07, .Length = 0.1, .From = Midi(notes[i]), .To = Midi(notes[i] + 5), .Shape = Wave::Triangle,
                 .Amplitude = 0.5f, .Env = Pluck(0.04)});
    Finish(b, 0.55f);
    return b;
}

Buffer PoisonDamage() {
    Buffer b = Buffer::Seconds(0.22);
    Tone(b, {.Length = 0.22, .From = 220, .To = 140, .Shape = Wave::Triangle, .Amplitude = 0.6f, .Env = Pluck(0.07),
             .VibratoHz = 28, .VibratoDepth = 2});
    Noise(b, {.Length = 0.2, .Amplitude = 0.3f, .Env = Pluck(0.05), .LowPassFrom = 1500, .Seed = 23});
    Finish(b, 0.5f);
    return b;
}

Buffer FireArrow() {
    Buffer b = Buffer::Seconds(0.35);
    // The long attack makes the noise swell for 0.12 s instead of striking, while the low-pass
    // opens from 1200 to 5000 Hz, so it brightens as it passes.
    Noise(b, {.Length = 0.35, .Amplitude = 1.0f, .Env = {.Attack = 0.12, .Decay = 0.08, .Release = 0.05},
              .LowPassFrom = 1200, .LowPassTo = 5000, .HighPass = 600, .Seed = 29});
    Finish(b, 0.6f);
    return b;
}

Buffer DefenderActivated() {
    Buffer b = Buffer::Seconds(0.3);
    // Rises through 300 to 900 Hz; DefenderDeactivated runs the same glide backwards, so change
    // the two together to keep them a recognisable pair.
    Tone(b, {.Length = 0.3, .From = 300, .To = 900, .Shape = Wave::Square, .Amplitude = 0.4f, .Env = {.Attack = 0.02, .Decay = 0.2, .Release = 0.05}});
    Finish(b, 0.5f);
    return b;
}

Buffer DefenderDeactivated() {
    Buffer b = Buffer::Seconds(0.3);
    Tone(b, {.Length = 0.3, .From = 900, .To = 300, .Shape = Wave::Square, .Amplitude = 0.4f, .Env = {.Attack = 0.01, .Decay = 0.15, .Release = 0.05}});
    Finish(b, 0.45f);
    return b;
}

Buffer DefenderDamageDealt() {
    Buffer b = Buffer::Seconds(0.12);
    Tone(b, {.Length = 0.12, .From = 520, .To = 260, .Shape = Wave::Square, .Amplitude = 0.5f, .Env = Pluck(0.03)});
    Noise(b, {.Length = 0.02, .Amplitude = 0.6f, .Env = Pluck(0.005), .LowPassFrom = 8000, .HighPass = 2000, .Seed = 31});
    Finish(b, 0.55f);
    return b;
}

Buffer ShieldActivated() {
    Buffer b = Buffer::Seconds(0.55);
    // No voice sets Start, so the three sound as one chord, each sliding up an octave into its
    // note. ShieldDeactivated slides the same notes back down; its reversed list makes no audible
    // difference.
    for (int note : {67, 71, 74})
        Tone(b, {.Length = 0.55, .From = Midi(note - 12), .To = Midi(note), .Shape = Wave::Triangle, .Amplitude = 0.35f,
                 .Env = {.Attack = 0.08, .Decay = 0.3, .Release = 0.1}, .VibratoHz = 9, .VibratoDepth = 0.3});
    Finish(b, 0.55f);
    return b;
}

Buffer ShieldDeactivated() {
    Buffer b = Buffer::Seconds(0.45);
    for (int note : {74, 71, 67})
        Tone(b, {.Length = 0.45, .From = Midi(note), .To = Midi(note - 12), .Shape = Wave::Triangle, .Amplitude = 0.35f,
                 .Env = {.Attack = 0.01, .Decay = 0.2, .Release = 0.1}, .VibratoHz = 9, .VibratoDepth = 0.3});
    Finish(b, 0.5f);
    return b;
}

Buffer ItemCollect() {
    Buffer b = Buffer::Seconds(0.18);
    Tone(b, {.Length = 0.05, .From = 400, .To = 900, .Amplitude = 0.6f, .Env = Pluck(0.02)});
    // Begins at the moment the first blip ends, and 0.05 + 0.13 fills the 0.18 s buffer.
    Tone(b, {.Start = 0.05, .Length = 0.13, .From = Midi(84), .To = Midi(88), .Shape = Wave::Triangle, .Amplitude = 0.5f, .Env = Pluck(0.05)});
    Finish(b, 0.55f);
    return b;
}

Buffer GoldCollect() {
    Buffer b = Buffer::Seconds(0.45);
    // Cut to 0.09 s so that the second, higher bell, entering at 0.07, takes over after a 20 ms
    // overlap.
    Bell(b, 0.0, Midi(83), 0.09, 0.6f);
    Bell(b, 0.07, Midi(88), 0.38, 0.7f);
    Finish(b, 0.6f);
    return b;
}

Buffer ExperienceCollect() {
    Buffer b = Buffer::Seconds(0.09);
    // Finished at 0.4, the lowest peak of the effects here, and only 0.09 s long.
    Tone(b, {.Length = 0.09, .From = 1100, .To = 1500, .Amplitude = 0.5f, .Env = {.Attack = 0.004, .Decay = 0.03, .Release = 0.02}});
    Finish(b, 0.4f);
    return b;
}

Buffer EnemyDeath() {
    Buffer b = Buffer::Seconds(0.35);
    Tone(b, {.Length = 0.35, .From = 420, .To = 80, .Shape = Wave::Saw, .Amplitude = 0.4f, .Env = Pluck(0.12)});
    Noise(b, {.Length = 0.25, .Amplitude = 0.5f, .Env = Pluck(0.06), .LowPassFrom = 3000, .LowPassTo = 300, .Seed = 37});
    Finish(b, 0.6f);
    return b;
}

Buffer LevelUp() {
    Buffer b = Buffer::Seconds(0.9);
    const int notes[] = {72, 76, 79, 84};
    // The first three notes are short steps 0.08 s apart. The fourth is held from 0.24 to 0.82 s,
    // and it alone gets the slower decay and the vibrato.
    for (int i = 0; i < 4; ++i)
        Tone(b, {.Start = i * 0.08, .Length = i == 3 ? 0.58 : 0.16, .From = Midi(notes[i]), .Shape = Wave::Square,
                 .Amplitude = 0.35f, .Env = Pluck(i == 3 ? 0.25 : 0.08), .VibratoHz = i == 3 ? 6.0 : 0.0, .VibratoDepth = i == 3 ? 0.15 : 0.0});
    // Enters with the held note, an octave above it. At about 2093 Hz its fourth partial would
    // pass 16 kHz, so Bell leaves that one out.
    Bell(b, 0.24, Midi(96), 0.6, 0.25f);
    Finish(b, 0.7f);
    return b;
}

Buffer UIClickButton() {
    Buffer b = Buffer::Seconds(0.04);
    // The burst is shorter than Pluck's 0.02 s release, so the closing fade runs through all of it
    // and the envelope tops out near 0.6 instead of 1.
    Noise(b, {.Length = 0.015, .Amplitude = 0.8f, .Env = Pluck(0.004), .LowPassFrom = 9000, .HighPass = 1500, .Seed = 41});
    Tone(b, {.Length = 0.04, .From = 2000, .To = 1500, .Amplitude = 0.4f, .Env = Pluck(0.01)});
    Finish(b, 0.45f);
    return b;
}

Buffer UILimbSelect() {
    Buffer b = Buffer::Seconds(0.14);
    Tone(b, {.Length = 0.06, .From = 660, .Shape = Wave::Triangle, .Amplitude = 0.5f, .Env = Pluck(0.03)});
    // Starts 10 ms before the first tone ends, so the step from 660 to 880 Hz has no gap.
    Tone(b, {.Start = 0.05, .Length = 0.09, .From = 880, .Shape = Wave::Triangle, .Amplitude = 0.5f, .Env = Pluck(0.04)});
    Finish(b, 0.45f);
    return b;
}

Buffer UILimbPutOnSlot() {
    Buffer b = Buffer::Seconds(0.16);
    Tone(b, {.Length = 0.16, .From = 220, .To = 150, .Amplitude = 0.7f, .Env = Pluck(0.04)});
    Noise(b, {.Length = 0.02, .Amplitude = 0.5f, .Env = Pluck(0.005), .LowPassFrom = 5000, .HighPass = 800, .Seed = 43});
    Finish(b, 0.55f);
    return b;
}

Buffer UILimbMerge() {
    Buffer b = Buffer::Seconds(0.7);
    Tone(b, {.Length = 0.5, .From = 300, .To = 1200, .Shape = Wave::Triangle, .Amplitude = 0.5f,
             .Env = {.Attack = 0.05, .Decay = 0.3, .Release = 0.1}, .VibratoHz = 12, .VibratoDepth = 0.5});
    // Three bells 3 semitones apart (88, 91, 94) start at 0.25, 0.32 and 0.39 s, over the upper
    // part of the glide. The last ends at 0.64, within the 0.7 s buffer.
    for (int i = 0; i < 3; ++i) Bell(b, 0.25 + i * 0.07, Midi(88 + 3 * i), 0.25, 0.2f);
    Finish(b, 0.6f);
    return b;
}

Buffer UILimbInfoPopup() {
    Buffer b = Buffer::Seconds(0.1);
    Tone(b, {.Length = 0.1, .From = 400, .To = 800, .Amplitude = 0.6f, .Env = Pluck(0.04)});
    Finish(b, 0.45f);
    return b;
}

Buffer UIStartGame() {
    Buffer b = Buffer::Seconds(0.7);
    // Each pass adds one note to both chords: a short one 5 semitones lower, then, after a 20 ms
    // gap, the long one, which ends exactly at 0.7 s.
    for (int note : {60, 64, 67, 72}) {
        Tone(b, {.Length = 0.12, .From = Midi(note - 5), .Shape = Wave::Saw, .Amplitude = 0.2f, .Env = Pluck(0.06)});
        Tone(b, {.Start = 0.14, .Length = 0.56, .From = Midi(note), .Shape = Wave::Saw, .Amplitude = 0.2f, .Env = Pluck(0.25)});
    }
    Finish(b, 0.7f);
    return b;
}

Buffer UISlotPurchase() {
    Buffer b = Buffer::Seconds(0.45);
    Noise(b, {.Length = 0.05, .Amplitude = 0.5f, .Env = Pluck(0.015), .LowPassFrom = 6000, .HighPass = 1000, .Seed = 47});
    Bell(b, 0.05, Midi(88), 0.2, 0.5f);
    // Ends at 0.13 + 0.32 = 0.45 s, the full length of the buffer.
    Bell(b, 0.13, Midi(91), 0.32, 0.6f);
    Finish(b, 0.6f);
    return b;
}

Buffer MeleePunch() {
    Buffer b = Buffer::Seconds(0.11);
    Noise(b, {.Length = 0.06, .Amplitude = 0.9f, .Env = Pluck(0.015), .LowPassFrom = 3000, .LowPassTo = 600, .Seed = 53});
    Tone(b, {.Length = 0.11, .From = 130, .To = 60, .Amplitude = 0.8f, .Env = Pluck(0.03)});
    Finish(b, 0.75f);
    return b;
}

Buffer PlayerDeath() {
    Buffer b = Buffer::Seconds(1.2);
    // Falls two octaves, with the triangle voice below staying one octave under it. Only this
    // upper voice wavers.
    Tone(b, {.Length = 1.2, .From = Midi(67), .To = Midi(43), .Shape = Wave::Square, .Amplitude = 0.35f,
             .Env = {.Attack = 0.01, .Decay = 0.6, .Release = 0.2}, .VibratoHz = 5, .VibratoDepth = 0.4});
    Tone(b, {.Length = 1.2, .From = Midi(55), .To = Midi(31), .Shape = Wave::Triangle, .Amplitude = 0.4f,
             .Env = {.Attack = 0.01, .Decay = 0.6, .Release = 0.2}});
    Finish(b, 0.7f);
    return b;
}

// One row of the table. Name becomes the file name below Sounds/, so renaming it moves the written
// file; Make points at a plain function, which lets the table be constexpr.
struct Effect {
    SoundType Type;
    const char* Name;
    Buffer (*Make)();
};

// The compile-time check looks at Type alone, so the name and function of a row have to be kept in
// step with it by hand.
constexpr Effect Effects[] = {
    {SoundType::FoodStep, "FoodStep", FoodStep},
    {SoundType::GameSkillSelect, "GameSkillSelect", GameSkillSelect},
    {SoundType::PlayerTakeDamage, "PlayerTakeDamage", PlayerTakeDamage},
    {SoundType::GuardianDamageDealt, "GuardianDamageDealt", GuardianDamageDealt},
    {SoundType::Thunder, "Thunder", Thunder},
    {SoundType::PoisonActivated, "PoisonActivated", PoisonActivated},
    {SoundType::PoisonDamage, "PoisonDamage", PoisonDamage},
    {SoundType::FireArrow, "FireArrow", FireArrow},
    {SoundType::DefenderActivated, "DefenderActivated", DefenderActivated},
    {SoundType::DefenderDeactivated, "DefenderDeactivated", DefenderDeactivated},
    {SoundType::DefenderDamageDealt, "DefenderDamageDealt", DefenderDamageDealt},
    {SoundType::ShieldActivated, "ShieldActivated", ShieldActivated},
    {SoundType::ShieldDeactivated, "ShieldDeactivated", ShieldDeactivated},
    {SoundType::ItemCollect, "ItemCollect", ItemCollect},
    {SoundType::GoldCollect, "GoldCollect", GoldCollect},
    {SoundType::ExperienceCollect, "ExperienceCollect", ExperienceCollect},
    {SoundType::EnemyDeath, "EnemyDeath", EnemyDeath},
    {SoundType::LevelUp, "LevelUp", LevelUp},
    {SoundType::UIClickButton, "UIClickButton", UIClickButton},
    {SoundType::UILimbSelect, "UILimbSelect", UILimbSelect},
    {SoundType::UILimbPutOnSlot, "UILimbPutOnSlot", UILimbPutOnSlot},
    {SoundType::UILimbMerge, "UILimbMerge", UILimbMerge},
    {SoundType::UILimbInfoPopup, "UILimbInfoPopup", UILimbInfoPopup},
    {SoundType::UIStartGame, "UIStartGame", UIStartGame},
    {SoundType::UISlotPurchase, "UISlotPurchase", UISlotPurchase},
    {SoundType::MeleePunch, "MeleePunch", MeleePunch},
    {SoundType::PlayerDeath, "PlayerDeath", PlayerDeath},
};

// The table runs through the enumeration in order, so a new sound type without a recipe fails here.
constexpr bool InOrder() {
    // Row 0 must hold the value 1, since 0 belongs to None, which has no sound. Swapped, repeated
    // or skipped types fail here.
    for (int i = 0; i < int(std::size(Effects)); ++i)
        if (int(Effects[i].Type) != i + 1) return false;
    // InGameMusic has to follow the last row directly: with 27 rows it must be 28. A type inserted
    // before it shifts that value and breaks the build until a row is added.
    return int(std::size(Effects)) + 1 == int(SoundType::InGameMusic);
}
static_assert(InOrder(), "one recipe per short sound type, in enumeration order");

}  // namespace

// Builds a fresh list on each call, effects first in table order, then the music. The music
// functions are defined apart from the effects and are not covered by the table's check.
std::vector<Recipe> Recipes() {
    std::vector<Recipe> recipes;
    for (const Effect& effect : Effects) recipes.push_back({std::string("Sounds/") + effect.Name, effect.Make});
    recipes.push_back({"Music/InGameMusic", FightMusic});
    recipes.push_back({"Music/Menu", LobbyMusic});
    return recipes;
}

}  // namespace Velmora::Synth
