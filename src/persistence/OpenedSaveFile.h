#pragma once
// A save file as this run last read or wrote it, held open for reading. The periodic save
// writes each unchanged level record again from its text in this file instead of keeping
// megabytes of record text in memory: each record is a span of the deciphered document, and
// ECB blocks open one by one, so a record is read back without opening the rest. The file
// is replaced by a rename on every save, and an open file keeps the bytes it was opened on,
// so the spans stay good until the pieces move to the file written next.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/FileForReading.h"
#include "platform/data/PaddedText.h"

class OpenedSaveFile {
public:
    // Throws std::runtime_error when the file cannot be opened.
    OpenedSaveFile(const std::string& path, std::string key);

    // The whole document, deciphered and checked.
    platform::PaddedText Decipher() const;
    // Bytes [offset, offset + n) of the document. Throws when the file does not hold them.
    void Read(size_t offset, size_t n, char* out) const;
    // The same opened in place for `offset` on a 48-byte group: `out` has room for `n` rounded
    // up to whole groups, `text` for 64 characters a group.
    void ReadGroups(size_t offset, size_t n, char* out, char* text) const;
    // The length of the document, from the padding of its last block. Throws for a text
    // that is not whole cipher blocks in Base64 or a last block that is not padded.
    size_t PlainSize() const;
    // The length of the file's text when it was opened.
    size_t TextSize() const { return file_.Size(); }
    // The file's text itself, as it was opened.
    const platform::FileForReading& Text() const { return file_; }
    // The length of the text that our writer makes of a document of `plainBytes` bytes.
    static size_t TextSizeOf(size_t plainBytes);

private:
    platform::FileForReading file_;
    std::string key_;
};
