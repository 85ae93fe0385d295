// A file of picture recipes: loaded and checked, then the first few pictures painted, as
// the game paints a picture on first use. Emoji recipes get no font here and must fail
// with an error.
#include "FuzzSupport.h"
#include "platform/pictures/PictureBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    platform::PictureBook book;
    std::string error;
    if (!book.LoadFile(fuzz::WriteScratch(fuzz::Text(data, size), ".json"), &error)) return 0;
    int painted = 0;
    for (const std::string& name : book.Names()) {
        if (painted++ == 4) break;
        book.Render(name, {}, &error);
    }
    return 0;
}
