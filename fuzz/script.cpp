// The --script parser: any text gives steps or a one-line error, never a crash.
#include "FuzzSupport.h"
#include "platform/core/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Script script;
    std::string error;
    script.Parse(fuzz::Text(data, size), &error);
    return 0;
}
