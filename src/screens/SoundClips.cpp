#include "screens/SoundClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace SoundClips {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A small deterministic generator: the tune and the noise are the same in every build.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double Unit() { return (Next() & 0xFFFFFF) / static_cast<double>(0x1000000); }  // [0, 1)
    double Signed() { return Unit() * 2 - 1; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

// A sine by rotation instead of a sin() per sample: the 36 s tune has thousands of notes.
class Sine {
public:
    Sine(double hz, int rate) : stepCos_(std::cos(kTwoPi * hz / rate)), stepSin_(std::sin(kTwoPi * hz / rate)) {}
    double Next() {
        const double value = sin_;
        const double nextCos = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = sin_ * stepCos_ + cos_ * stepSin_;
        cos_ = nextCos;
        return value;
    }

private:
    double stepCos_, stepSin_;
    double cos_ = 1, sin_ = 0;
};

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// 0 -> 1 along half a cosine: fades without the corner a straight ramp would click on.
double SmoothStep(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;  // most samples of a note: no cosine needed
    return 0.5 - 0.5 * std::cos(x * std::numbers::pi);
}

// A struck sound: a quick rise, an exponential decay, and a fade to exactly zero at `length`.
double StrikeEnvelope(double t, double attack, double decay, double length) {
    if (t < 0 || t >= length) return 0;
    const double release = std::min(0.05, length * 0.3);
    return SmoothStep(t / attack) * std::exp(-t / decay) * SmoothStep((length - t) / release);
}

// One partial of a struck sound added into the buffer from `start` seconds on.
struct Partial {
    double hz;
    double amplitude;
    double decay;
};

void AddStrike(std::vector<double>& out, int rate, double start, double length, double attack,
               const Partial& partial) {
    const auto first = static_cast<size_t>(start * rate);
    const auto count = static_cast<size_t>(length * rate);
    const double release = std::min(0.05, length * 0.3);
    // exp(-t / decay) one sample at a time, as a running product.
    const double fall = std::exp(-1.0 / (partial.decay * rate));
    double level = partial.amplitude;
    Sine sine(partial.hz, rate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i, level *= fall) {
        const double t = static_cast<double>(i) / rate;
        out[first + i] += level * SmoothStep(t / attack) * SmoothStep((length - t) / release) * sine.Next();
    }
}

// Filtered noise for the contact of a stick or a finger: short, dull, decaying fast.
void AddKnock(std::vector<double>& out, int rate, double amplitude, double decay, double smoothing, uint32_t seed) {
    Random random(seed);
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        low += (random.Signed() - low) * smoothing;
        out[i] += amplitude * low * StrikeEnvelope(t, 0.0005, decay, static_cast<double>(out.size()) / rate);
    }
}

// Scales the mix so its loudest sample is `peak` of full scale; the last sample is forced
// to zero because every clip has already faded there.
std::vector<int16_t> ToSamples(const std::vector<double>& mix, double peak) {
    double loudest = 0;
    for (double v : mix) loudest = std::max(loudest, std::fabs(v));
    const double gain = loudest > 0 ? peak * 32767.0 / loudest : 0;
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::lround(mix[i] * gain));
    if (!out.empty()) out.back() = 0;
    return out;
}

std::vector<double> Silence(int rate, double seconds) {
    return std::vector<double>(static_cast<size_t>(std::max(1, rate) * seconds), 0.0);
}

// A held chord tone: slow swell, sustain, slow release; a slightly detuned twin beats
// against it so the pad breathes instead of standing still.
void AddPadNote(std::vector<double>& out, int rate, double start, double hold, double hz, double amplitude) {
    constexpr double kAttack = 0.8, kRelease = 1.0;
    const auto first = static_cast<size_t>(start * rate);
    const auto count = static_cast<size_t>((hold + kRelease) * rate);
    Sine low(hz, rate), twin(hz * 1.003, rate), octave(hz * 2.001, rate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = SmoothStep(t / kAttack) * SmoothStep((hold + kRelease - t) / kRelease);
        out[first + i] += amplitude * envelope * (low.Next() + 0.5 * twin.Next() + 0.25 * octave.Next());
    }
}

// The tune's plan. 80 beats a minute, twelve bars of four beats; the chords keep to
// C major so the pentatonic melody never clashes with them.
constexpr double kBeat = 0.75;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 12;
struct Chord {
    double bass;
    std::array<double, 3> pad;
};
constexpr std::array<Chord, kBars> kChords{{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
                                            {48, {60, 64, 67}}, {40, {55, 59, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
                                            {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}, {48, {60, 64, 67}}}};
constexpr std::array<double, 7> kScale{69, 72, 74, 76, 79, 81, 84};  // A minor / C major pentatonic
constexpr std::array<std::array<double, 4>, 5> kRhythms{
    {{1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2}, {2, 1, 1, 0}, {1, 0.5, 0.5, 2}}};

void AddMelodyNote(std::vector<double>& mix, int rate, double start, double beats, double note) {
    const double hz = MidiToHz(note);
    const double length = beats * kBeat + 0.4;  // rings a little past its beat
    AddStrike(mix, rate, start, length, 0.012, {hz, 0.5, 0.6});
    AddStrike(mix, rate, start, length, 0.008, {hz * 2, 0.09, 0.3});
    AddStrike(mix, rate, start, length, 0.006, {hz * 3, 0.03, 0.2});
}

void AddMelodyBar(std::vector<double>& mix, int rate, int bar, int& step, Random& random) {
    const bool last = bar == kBars - 1;
    const std::array<double, 4>& rhythm = last ? kRhythms[3] : kRhythms[static_cast<size_t>(random.Below(5))];
    double beat = 0;
    for (size_t n = 0; n < rhythm.size() && rhythm[n] > 0; ++n) {
        const double start = bar * kBar + beat * kBeat;
        beat += rhythm[n];
        step = std::clamp(step + random.Below(5) - 2, 0, static_cast<int>(kScale.size()) - 1);
        if (last) step = 1;  // home on C, and only one note, so the tail dies before the loop
        const bool rest = n > 0 && random.Unit() < 0.15;
        if (!rest) AddMelodyNote(mix, rate, start, rhythm[n], kScale[static_cast<size_t>(step)]);
        if (last) return;
    }
}

void AddAccompaniment(std::vector<double>& mix, int rate, int bar) {
    const Chord& chord = kChords[static_cast<size_t>(bar)];
    const bool last = bar == kBars - 1;
    // The last chord lets go early so that the loop's end is silence, like its start.
    const double hold = last ? kBar - 1.4 : kBar;
    for (double note : chord.pad) AddPadNote(mix, rate, bar * kBar, hold, MidiToHz(note), 0.16);
    const double bassHz = MidiToHz(chord.bass);
    for (int hit = 0; hit < (last ? 1 : 2); ++hit) {
        const double start = bar * kBar + hit * 2 * kBeat;
        AddStrike(mix, rate, start, 1.4, 0.02, {bassHz, 0.35, 1.0});
        AddStrike(mix, rate, start, 1.4, 0.02, {bassHz * 2, 0.07, 0.5});
    }
}

}  // namespace

std::vector<int16_t> ButtonClick(int rate) {
    constexpr double kLength = 0.04;
    std::vector<double> mix = Silence(rate, kLength);
    AddStrike(mix, rate, 0, kLength, 0.001, {1900, 0.6, 0.006});
    AddStrike(mix, rate, 0, kLength, 0.001, {950, 0.5, 0.010});
    AddKnock(mix, rate, 0.35, 0.003, 0.35, 0x51C4u);
    return ToSamples(mix, 0.30);
}

std::vector<int16_t> TileTap(int rate) {
    // Wood rings with strongly inharmonic partials that die out almost at once; the low one
    // carries the pitch, the high ones the "tock".
    constexpr double kLength = 0.07;
    constexpr double kBase = 540;
    std::vector<double> mix = Silence(rate, kLength);
    AddStrike(mix, rate, 0, kLength, 0.0015, {kBase, 1.0, 0.022});
    AddStrike(mix, rate, 0, kLength, 0.0010, {kBase * 2.74, 0.45, 0.010});
    AddStrike(mix, rate, 0, kLength, 0.0008, {kBase * 5.4, 0.20, 0.005});
    AddKnock(mix, rate, 0.5, 0.004, 0.2, 0x7A9u);
    return ToSamples(mix, 0.45);
}

std::vector<int16_t> MergeChime(int rate, int semitones) {
    // E6, G#6, B6: a major triad climbing, each note a small bell whose upper partials are
    // slightly stretched and fade sooner than the fundamental.
    constexpr double kLength = 0.35;
    constexpr std::array<double, 3> kNotes{88, 92, 95};
    constexpr std::array<double, 3> kStarts{0.0, 0.07, 0.14};
    constexpr std::array<Partial, 4> kBell{{{1.0, 1.0, 0.16}, {2.0, 0.45, 0.09}, {3.01, 0.22, 0.06}, {4.17, 0.12, 0.04}}};
    std::vector<double> mix = Silence(rate, kLength);
    for (size_t n = 0; n < kNotes.size(); ++n) {
        const double hz = MidiToHz(kNotes[n] + semitones);
        const double length = kLength - kStarts[n];
        for (const Partial& p : kBell) {
            AddStrike(mix, rate, kStarts[n], length, 0.002, {hz * p.hz, p.amplitude * (0.8 + 0.1 * n), p.decay});
        }
    }
    return ToSamples(mix, 0.40);
}

std::vector<int16_t> DangerTick(int rate) {
    // Quieter and lower than the tile tap, so a second's tick never drowns the play.
    constexpr double kLength = 0.06;
    std::vector<double> mix = Silence(rate, kLength);
    AddStrike(mix, rate, 0, kLength, 0.001, {1250, 0.7, 0.012});
    AddStrike(mix, rate, 0, kLength, 0.001, {2600, 0.2, 0.006});
    AddKnock(mix, rate, 0.25, 0.003, 0.3, 0x71CCu);
    return ToSamples(mix, 0.22);
}

std::vector<int16_t> WinSting(int rate) {
    // C6 E6 G6 C7 in quick steps, then the whole chord rings together.
    constexpr double kLength = 1.1;
    constexpr std::array<double, 4> kNotes{84, 88, 91, 96};
    std::vector<double> mix = Silence(rate, kLength);
    for (size_t n = 0; n < kNotes.size(); ++n) {
        const double start = 0.09 * static_cast<double>(n);
        const double hz = MidiToHz(kNotes[n]);
        AddStrike(mix, rate, start, kLength - start, 0.003, {hz, 0.8, 0.35});
        AddStrike(mix, rate, start, kLength - start, 0.002, {hz * 2.0, 0.25, 0.15});
        AddStrike(mix, rate, start, kLength - start, 0.002, {hz * 3.01, 0.08, 0.08});
    }
    for (double note : {72.0, 76.0, 79.0}) AddStrike(mix, rate, 0.36, kLength - 0.36, 0.02, {MidiToHz(note), 0.35, 0.5});
    return ToSamples(mix, 0.40);
}

std::vector<int16_t> LossSting(int rate) {
    // A falling minor step on a muted, low bell: sad, not harsh.
    constexpr double kLength = 0.9;
    constexpr std::array<double, 2> kNotes{67, 63};
    std::vector<double> mix = Silence(rate, kLength);
    for (size_t n = 0; n < kNotes.size(); ++n) {
        const double start = 0.22 * static_cast<double>(n);
        const double hz = MidiToHz(kNotes[n]);
        AddStrike(mix, rate, start, kLength - start, 0.01, {hz, 0.9, 0.32});
        AddStrike(mix, rate, start, kLength - start, 0.008, {hz * 2.0, 0.18, 0.12});
        AddStrike(mix, rate, start, kLength - start, 0.02, {hz * 0.5, 0.30, 0.40});
    }
    return ToSamples(mix, 0.35);
}

std::vector<int16_t> StarChime(int rate, int index) {
    constexpr double kLength = 0.45;
    constexpr std::array<double, 3> kNotes{91, 95, 98};  // G6, B6, D7
    const double hz = MidiToHz(kNotes[static_cast<size_t>(std::clamp(index, 0, 2))]);
    std::vector<double> mix = Silence(rate, kLength);
    AddStrike(mix, rate, 0, kLength, 0.002, {hz, 1.0, 0.18});
    AddStrike(mix, rate, 0, kLength, 0.002, {hz * 2.0, 0.4, 0.1});
    AddStrike(mix, rate, 0, kLength, 0.002, {hz * 4.17, 0.1, 0.05});
    return ToSamples(mix, 0.35);
}

std::vector<int16_t> CalmLoop(int rate) {
    std::vector<double> mix = Silence(rate, kBars * kBar);
    Random random(0x7115u);
    int step = 3;
    for (int bar = 0; bar < kBars; ++bar) {
        AddAccompaniment(mix, rate, bar);
        AddMelodyBar(mix, rate, bar, step, random);
    }
    return ToSamples(mix, 0.35);
}

}  // namespace SoundClips
