#include "tools/velmora-synth/Sounds.h"

namespace Velmora::Synth {

namespace {

struct Song {
    double Beat;  // seconds
    Buffer Out;
    double At(double beats) const { return beats * Beat; }
};

void Bass(Song& s, double beat, double beats, int note, float amplitude) {
    Tone(s.Out, {.Start = s.At(beat), .Length = s.At(beats), .From = Midi(note), .Shape = Wave::Saw, .Amplitude = amplitude * 0.5f,
                 .Env = {.Attack = 0.005, .Decay = s.At(beats) * 0.6, .Release = 0.03}});
    Tone(s.Out, {.Start = s.At(beat), .Length = s.At(beats), .From = Midi(note), .Amplitude = amplitude,
                 .Env = {.Attack = 0.005, .Decay = s.At(beats), .Release = 0.03}});
}

void Chord(Song& s, double beat, double beats, const int (&notes)[3], float amplitude, double attack) {
    for (int note : notes)
        for (double detune : {0.998, 1.002})
            Tone(s.Out, {.Start = s.At(beat), .Length = s.At(beats), .From = Midi(note) * detune, .Shape = Wave::Triangle,
                         .Amplitude = amplitude, .Env = {.Attack = attack, .Decay = s.At(beats) * 1.5, .Release = 0.08}});
}

void Lead(Song& s, double beat, double beats, int note, float amplitude) {
    Tone(s.Out, {.Start = s.At(beat), .Length = s.At(beats), .From = Midi(note), .Shape = Wave::Square, .Amplitude = amplitude,
                 .Env = {.Attack = 0.01, .Decay = s.At(beats) * 1.2, .Release = 0.04}, .VibratoHz = 5.5, .VibratoDepth = 0.08});
}

void Kick(Song& s, double beat) {
    Tone(s.Out, {.Start = s.At(beat), .Length = 0.25, .From = 150, .To = 42, .Amplitude = 0.9f, .Env = {.Attack = 0.002, .Decay = 0.09, .Release = 0.03}});
}

void Snare(Song& s, double beat, std::uint32_t seed) {
    Noise(s.Out, {.Start = s.At(beat), .Length = 0.18, .Amplitude = 0.5f, .Env = {.Attack = 0.001, .Decay = 0.05, .Release = 0.03},
                  .LowPassFrom = 7000, .HighPass = 900, .Seed = seed});
    Tone(s.Out, {.Start = s.At(beat), .Length = 0.1, .From = 200, .To = 160, .Amplitude = 0.25f, .Env = {.Attack = 0.001, .Decay = 0.03, .Release = 0.02}});
}

void Hat(Song& s, double beat, float amplitude, std::uint32_t seed) {
    Noise(s.Out, {.Start = s.At(beat), .Length = 0.05, .Amplitude = amplitude, .Env = {.Attack = 0.001, .Decay = 0.012, .Release = 0.01},
                  .LowPassFrom = 12000, .HighPass = 6000, .Seed = seed});
}

}  // namespace

// A minor at 128 beats a minute: Am F C G twice, eight bars (15 s), with a driving bass, off-beat
// chord stabs, a two-bar lead phrase and a plain rock beat.
Buffer FightMusic() {
    Song s{60.0 / 128.0, {}};
    s.Out = Buffer::Seconds(s.At(32), true);
    const int roots[] = {45, 41, 48, 43};
    const int chords[][3] = {{69, 72, 76}, {65, 69, 72}, {67, 72, 76}, {67, 71, 74}};
    // Beats from the bar's start, length in beats, MIDI note; two bars long, played four times.
    struct Note { double Beat, Beats; int Pitch; };
    const Note phrase[] = {{0, 1, 76}, {1, 0.5, 74}, {1.5, 0.5, 72}, {2, 1, 74}, {3, 1, 76}, {4, 1.5, 72}, {5.5, 0.5, 69},
                           {6, 1, 71}, {7, 1, 67}};
    std::uint32_t seed = 100;
    for (int bar = 0; bar < 8; ++bar) {
        const double b = bar * 4.0;
        const int chord = bar % 4;
        for (int eighth = 0; eighth < 8; ++eighth)
            Bass(s, b + eighth * 0.5, 0.45, roots[chord] + (eighth % 2 ? 12 : 0), 0.5f);
        for (int offBeat = 0; offBeat < 4; ++offBeat) Chord(s, b + offBeat + 0.5, 0.35, chords[chord], 0.07f, 0.005);
        Kick(s, b);
        Kick(s, b + 2);
        if (bar % 2) Kick(s, b + 2.5);
        Snare(s, b + 1, ++seed);
        Snare(s, b + 3, ++seed);
        for (int eighth = 0; eighth < 8; ++eighth) Hat(s, b + eighth * 0.5, eighth % 2 ? 0.15f : 0.25f, ++seed);
    }
    for (int repeat = 0; repeat < 4; ++repeat)
        for (const Note& note : phrase) Lead(s, repeat * 8.0 + note.Beat, note.Beats * 0.9, note.Pitch, 0.16f);
    Finish(s.Out, 0.8f);
    return std::move(s.Out);
}

// C major at 100 beats a minute: C Am F G twice, eight bars (19.2 s), soft pad chords, a bass on
// the half notes and a bell melody arpeggiating over them.
Buffer LobbyMusic() {
    Song s{60.0 / 100.0, {}};
    s.Out = Buffer::Seconds(s.At(32), true);
    const int roots[] = {36, 45, 41, 43};
    const int chords[][3] = {{60, 64, 67}, {60, 64, 69}, {60, 65, 69}, {62, 67, 71}};
    // Per bar, eight eighth notes picked from the chord an octave up (indices into the chord, -1 rest).
    const int patterns[][8] = {{0, 1, 2, 1, 0, 2, 1, 2}, {2, 1, 0, 1, 2, -1, 1, 0}};
    for (int bar = 0; bar < 8; ++bar) {
        const double b = bar * 4.0;
        const int chord = bar % 4;
        Chord(s, b, 4.0, chords[chord], 0.05f, 0.25);
        Bass(s, b, 1.9, roots[chord], 0.45f);
        Bass(s, b + 2, 1.9, roots[chord] + 7, 0.35f);
        const int* pattern = patterns[bar / 4];
        for (int eighth = 0; eighth < 8; ++eighth) {
            if (pattern[eighth] < 0) continue;
            const int note = chords[chord][pattern[eighth]] + 12;
            Bell(s.Out, s.At(b + eighth * 0.5), Midi(note), s.At(1.5), eighth % 2 ? 0.12f : 0.18f);
        }
        // A slow melody on top: one long note a bar, the chord's top rising to the next.
        Lead(s, b, 3.5, chords[chord][2] + 12, 0.05f);
    }
    Finish(s.Out, 0.75f);
    return std::move(s.Out);
}

}  // namespace Velmora::Synth
