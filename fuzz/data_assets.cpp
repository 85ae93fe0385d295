// The authored data records as the game reads them: the layouts, the face groups and the
// backgrounds. The same text goes to each reader; each must take it or report it.
#include <exception>

#include "FuzzSupport.h"
#include "board/FirstFloorTilePos.h"
#include "board/TileSpriteConfig.h"
#include "platform/data/Json.h"
#include "screens/BackgroundImageConfig.h"

namespace {
template <class T>
void Read(const std::string& text) {
    try {
        T record;
        platform::FromJson(text, record);
    } catch (const std::exception&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    const std::string text = fuzz::Text(data, size);
    Read<FirstFloorTilePosConfig>(text);
    Read<TileSpriteConfig>(text);
    BackgroundImageConfig::Load(fuzz::WriteScratch(text, ".json"));
    return 0;
}
