// The stored settings file as the launch reads it: the input written as settings.json and
// opened through the settings' own entry point, then read into the progress store. A file
// that is not ours must be kept aside with a logged line and leave empty settings, never
// a crash; whatever it holds, every value read must be usable (no counter below 0).
#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "persistence/AppConst.h"
#include "persistence/AppConstKeys.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    const std::filesystem::path folder = fuzz::ScratchFile(".settings");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::Files::WriteTruncate(folder / "settings.json", fuzz::Text(data, size));
    platform::Settings settings;
    settings.Open(folder / "settings.json");
    AppConstKeys::ReadAll(settings);
    if (AppConst::TotalCurrencyCount < 0 || AppConst::HintCount < 0 || AppConst::BackstepCount < 0 ||
        AppConst::RefreshCount < 0)
        std::abort();
    // What was read must write back and read again the same.
    AppConstKeys::WriteAll(settings);
    settings.Flush();
    const AppConstKeys::Values first = AppConstKeys::Capture();
    platform::Settings again;
    again.Open(folder / "settings.json");
    AppConstKeys::ReadAll(again);
    if (AppConstKeys::Capture() != first && !again.KeptAside()) std::abort();
    std::filesystem::remove_all(folder);
    return 0;
}
