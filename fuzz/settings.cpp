// The stored settings file as the launch reads it: the input written as settings.json and
// opened through the settings' own entry point, then read into the progress store. A file
// that is not ours must be kept aside with a logged line and leave empty settings, never
// a crash; whatever it holds, every value read must be usable (no counter below 0).
// Nothing is written back: a synced write per input would make the target too slow.
#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "persistence/AppConst.h"
#include "persistence/AppConstKeys.h"
#include "platform/data/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    // A folder of its own, so a damaged file kept aside does not pile up beside others.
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
    std::filesystem::remove_all(folder);
    return 0;
}
