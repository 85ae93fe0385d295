// The save file's text as it may lie on disk after damage: anything at all goes through
// Base64, the cipher and the record reader, which must answer with an exception (the
// launch turns it into "keep the file aside, start fresh"), never a crash.
#include <exception>

#include "FuzzSupport.h"
#include "persistence/SaveDocumentReader.h"
#include "persistence/SaveKey.h"
#include "platform/data/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::LogCapture quiet;
    try {
        const std::string json =
            platform::Crypto::AesEcbDecrypt(platform::Crypto::Base64Decode(fuzz::Text(data, size)), SaveKey::kDefault);
        SaveDocumentReader::Read(json);
    } catch (const std::exception&) {
    }
    return 0;
}
