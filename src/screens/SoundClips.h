#pragma once
// The game's four sounds, made from plain arithmetic rather than recorded files, so every
// build has them and their character can be tuned here. Each function returns mono signed
// 16-bit samples at `rate` Hz, normalised well below full scale so that several voices
// playing together do not clip.
#include <cstdint>
#include <vector>

namespace SoundClips {

// A short, soft click for buttons (about 40 ms).
std::vector<int16_t> ButtonClick(int rate);
// A woody knock for a tile taken into the tray (about 70 ms).
std::vector<int16_t> TileTap(int rate);
// Three rising bell notes for three equal tiles merging (about 350 ms), `semitones` above
// the plain chime: each step of a combo rings a little higher.
std::vector<int16_t> MergeChime(int rate, int semitones = 0);
// A soft wooden tick for each second of a countdown that is running out (about 60 ms).
std::vector<int16_t> DangerTick(int rate);
// A bright rising arpeggio that lands on a held chord: the level is cleared (about 1.1 s).
std::vector<int16_t> WinSting(int rate);
// Two falling, dull notes: the level is lost (about 0.9 s).
std::vector<int16_t> LossSting(int rate);
// One bell for one star landing on the result window; `index` 0, 1, 2 climbs a triad.
std::vector<int16_t> StarChime(int rate, int index);
// The background tune: a pentatonic melody over soft pad chords and a bass, about 36 s.
// It starts and ends in silence with every note finished, so looping it never clicks.
std::vector<int16_t> CalmLoop(int rate);

}  // namespace SoundClips
