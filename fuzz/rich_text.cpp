// The hyperlink rewriting of rich texts: any text, well-formed links or not, multi-byte
// characters cut anywhere, gives an output text and link ranges inside it.
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/core/Utf8.h"
#include "widgets/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    RichText text;
    const std::string output = text.GetOutputText(fuzz::Text(data, size));
    // A link's vertices lie inside the rewritten text: four per code point.
    const int vertices = static_cast<int>(platform::DecodeUtf8(output).size()) * 4;
    for (const RichText::HyperlinkInfo& link : text.hrefInfos())
        if (link.startIndex < 0 || link.startIndex > vertices || link.endIndex >= vertices) std::abort();
    return 0;
}
