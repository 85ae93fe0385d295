// A save file whose cipher and Base64 are sound but whose JSON is not what we wrote: the
// input is enciphered the way the writer does it, written as the save file and read back
// through the load at start, so the fuzzer reaches the record reader (slices on threads
// included) instead of stopping at the padding check.
#include <exception>

#include "FuzzSupport.h"
#include "persistence/IOHelper.h"
#include "persistence/Save.h"
#include "persistence/SaveKey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    const std::string file = fuzz::ScratchFile(".sav").string();
    IOHelper::WriteEnciphered(file, fuzz::Text(data, size), SaveKey::kDefault);
    try {
        Save::LoadPlayerData(file);
    } catch (const std::exception&) {
    }
    return 0;
}
