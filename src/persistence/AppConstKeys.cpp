/*
 * Moves values between the AppConst fields and the stored settings by walking one table, with
 * std::visit choosing the settings call by the kind of the field. Loading fills the static fields
 * directly and then bounds the counts. Saving first copies the fields into a snapshot, and Write
 * reads only that, so the fields may change in the meantime. A snapshot carries no keys; position
 * alone ties a value to its table entry.
 */
#include "persistence/AppConstKeys.h"

#include <array>

#include "persistence/AppConst.h"
#include "platform/data/Settings.h"

namespace {

// Joins several lambdas into one callable for std::visit. Without the using line, calls would be
// ambiguous between the bases.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

using A = AppConst;
// The default must be of the field's own kind, since std::get asks for exactly that. A plain 0
// beside a float field compiles but throws std::bad_variant_access on reading, hence 0.0f.
const std::array<AppConstKeys::Entry, 20> kTable{{
    {"AppConst.IsFirstLoginGame", &A::IsFirstLoginGame, 1},
    {"AppConst.IsGuide", &A::IsGuide, 0},
    {"AppConst.IsNewGame", &A::IsNewGame, 1},
    {"AppConst.TotalCurrencyCount", &A::TotalCurrencyCount, 0},
    {"AppConst.PlayerCompleteLevel", &A::PlayerCompleteLevel, 1},
    {"AppConst.VibrateStatus", &A::VibrateStatus, 1},
    {"AppConst.SoundStatus", &A::SoundStatus, 1},
    {"AppConst.MusicStatus", &A::MusicStatus, 1},
    {"AppConst.HintCount", &A::HintCount, 0},
    {"AppConst.BackstepCount", &A::BackstepCount, 0},
    {"AppConst.RefreshCount", &A::RefreshCount, 0},
    {"AppConst.TotalLevelTime", &A::TotalLevelTime, 0.0f},
    {"AppConst.RemainLevelTime", &A::RemainLevelTime, 0.0f},
    {"AppConst.PlayerCompleteLevelData", &A::PlayerCompleteLevelData, ""},
    {"AppConst.GameStar", &A::GameStar, 0},
    {"AppConst.GameBgIndex", &A::GameBgIndex, 0},
    {"AppConst.IsFirstGuide", &A::IsFirstGuide, 0},
    {"AppConst.IsGuideHint", &A::IsGuideHint, 0},
    {"AppConst.IsGuideBackstep", &A::IsGuideBackstep, 0},
    {"AppConst.IsGuideRefresh", &A::IsGuideRefresh, 0},
}};

}  // namespace

std::span<const AppConstKeys::Entry> AppConstKeys::Table() { return kTable; }

void AppConstKeys::ReadAll(const platform::Settings& settings) {
    for (const Entry& e : kTable) {
        std::visit(Overload{
                       [&](int32_t* f) { *f = settings.GetInt(e.key, std::get<int32_t>(e.defaultValue)); },
                       [&](float* f) { *f = settings.GetFloat(e.key, std::get<float>(e.defaultValue)); },
                       [&](std::string* f) { *f = settings.GetString(e.key, std::get<const char*>(e.defaultValue)); },
                   },
                   e.field);
    }
    AppConst::BoundCounts();
}

AppConstKeys::Values AppConstKeys::Capture() {
    Values values;
    values.reserve(kTable.size());
    // Dereferencing copies the value, the string included, so later changes to AppConst don't
    // reach the snapshot.
    for (const Entry& e : kTable)
        std::visit([&](auto* f) { values.emplace_back(*f); }, e.field);
    return values;
}

void AppConstKeys::Write(platform::Settings& settings, const Values& values) {
    // A short snapshot writes only the leading keys: three values stop after AppConst.IsNewGame.
    for (size_t i = 0; i < kTable.size() && i < values.size(); ++i) {
        const char* key = kTable[i].key;
        std::visit(Overload{
                       [&](int32_t v) { settings.SetInt(key, v); },
                       [&](float v) { settings.SetFloat(key, v); },
                       [&](const std::string& v) { settings.SetString(key, v); },
                   },
                   values[i]);
    }
}

void AppConstKeys::WriteAll(platform::Settings& settings) { Write(settings, Capture()); }

// Changes memory only; the stored settings keep their values until a Write.
void AppConstKeys::ApplyDefaults() {
    for (const Entry& e : kTable) {
        std::visit(Overload{
                       [&](int32_t* f) { *f = std::get<int32_t>(e.defaultValue); },
                       [&](float* f) { *f = std::get<float>(e.defaultValue); },
                       [&](std::string* f) { *f = std::get<const char*>(e.defaultValue); },
                   },
                   e.field);
    }
}
