#pragma once
// Text followed by kPadding bytes that may be read but mean nothing. The JSON parser reads
// ahead in wide blocks and needs them; a document that already has them is parsed where it
// lies, and so is any piece of it, instead of being copied first.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace platform {

class PaddedText {
public:
    static constexpr size_t kPadding = 64;

    PaddedText() : PaddedText(0) {}
    // Room for `capacity` bytes (not set) and the padding (zeros); size() is `capacity`.
    explicit PaddedText(size_t capacity)
        : bytes_(new char[capacity + kPadding]), size_(capacity) {
        std::memset(bytes_.get() + capacity, 0, kPadding);
    }
    static PaddedText Copy(std::string_view text) {
        PaddedText padded(text.size());
        if (!text.empty()) std::memcpy(padded.data(), text.data(), text.size());
        return padded;
    }

    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    size_t size() const { return size_; }
    // Shortens the text; what lies past the new end stays readable as padding.
    void Shorten(size_t size) { size_ = size < size_ ? size : size_; }
    std::string_view view() const { return {bytes_.get(), size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
};

}  // namespace platform
