#pragma once
// The reduced-motion switch of the settings window: with it on, merges vanish without
// particles or a pop, warnings glow without pulsing and stars appear at once. It is a
// setting of our own beside the campaign's keys, an int 0 or 1 like the sound switches,
// and is written to the settings file when it is switched.
class MotionSetting {
public:
    static constexpr const char* kKey = "Settings.ReducedMotion";
    static bool Reduced();
    static void SetReduced(bool reduced);
};
