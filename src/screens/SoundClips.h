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
// Three rising bell notes for three equal tiles merging (about 350 ms).
std::vector<int16_t> MergeChime(int rate);
// The background tune: a pentatonic melody over soft pad chords and a bass, about 36 s.
// It starts and ends in silence with every note finished, so looping it never clicks.
std::vector<int16_t> CalmLoop(int rate);

}  // namespace SoundClips
