/*
 * Writes and reads files of AES-enciphered Base64 text, besides a few plain file and folder
 * helpers. A text is sealed either whole or part by part through SealInParts, which the two
 * streaming writers share. Writers are handed their key, while the reading side looks up SaveKey
 * itself, so a file opens here only if it was written with that same key.
 */
#include "persistence/IOHelper.h"

#include <stdexcept>

#include "platform/data/Base64Aes.h"

bool IOHelper::IsFileExists(const std::string& fileName) {
    return platform::Files::Exists(fileName) && !platform::Files::IsDirectory(fileName);
}

bool IOHelper::IsDirectoryExists(const std::string& fileName) { return platform::Files::IsDirectory(fileName); }

void IOHelper::CreateFile(const std::string& fileName, const std::string& content) {
    platform::Files::WriteTruncate(fileName, content);
}

void IOHelper::CreateDirectory(const std::string& fileName) {
    if (!IsDirectoryExists(fileName)) platform::Files::CreateDirectories(fileName);
}

void IOHelper::WriteEnciphered(const std::string& fileName, std::string_view json, const std::string& key) {
    platform::Files::WriteAtomic(fileName, RijndaelEncrypt(json, key));
}

namespace {

// Every sealed part but the last is whole 48-byte groups; the bytes past them wait for the
// next part.
void SealInParts(const std::string& key, const std::function<void(const platform::Files::WritePart&)>& produce,
                 const platform::Files::WritePart& write) {
    // 48 bytes are three 16-byte AES blocks and exactly 64 Base64 characters. A part cut there
    // needs no Base64 padding, and as ECB blocks don't depend on each other, the sealed parts can
    // simply be joined.
    constexpr size_t kGroup = 48;
    std::string waiting;
    produce([&](std::string_view part) {
        waiting.append(part);
        // Rounds down to whole groups: with 100 bytes waiting, 96 are sealed now and 4 stay.
        const size_t whole = waiting.size() / kGroup * kGroup;
        if (whole == 0) return;
        write(platform::Crypto::SealBase64AesPart(std::string_view(waiting).substr(0, whole), key, false));
        // Only after the write, since the sealed view points into this string.
        waiting.erase(0, whole);
    });
    // Runs even when nothing is left over, because only this call marks the last part. At most 47
    // bytes remain here.
    write(platform::Crypto::SealBase64AesPart(waiting, key, true));
}

}  // namespace

void IOHelper::WriteEncipheredInParts(const std::string& fileName, const std::string& key,
                                      const std::function<void(const platform::Files::WritePart&)>& produce) {
    platform::Files::WriteAtomicInParts(fileName,
                                        [&](const platform::Files::WritePart& write) { SealInParts(key, produce, write); });
}

void IOHelper::WriteEncipheredAfter(const std::string& fileName, const std::string& key,
                                    const platform::FileForReading& keep, size_t keepChars,
                                    const std::function<void(const platform::Files::WritePart&)>& produce) {
    // 128 kept characters stand for 96 cipher bytes, six whole AES blocks; 100 would stand for 75
    // and end inside a block, so the newly sealed text could not follow on. Zero passes and keeps
    // nothing.
    if (keepChars % 64 != 0) throw std::logic_error("a kept text must be whole 64-character groups");
    platform::Files::WriteAtomicAfter(fileName, keep, keepChars,
                                      [&](const platform::Files::WritePart& write) { SealInParts(key, produce, write); });
}

std::string IOHelper::RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
    // Our strings already hold UTF-8 bytes, so key and text go to the cipher as they are.
    // Sealed in pieces on several cores: the file of a long-played game is tens of megabytes.
    return platform::Crypto::SealBase64Aes(pString, pKey);
}

std::string IOHelper::RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
    return platform::Crypto::AesEcbDecrypt(platform::Crypto::Base64Decode(pString), pKey);
}

// Copies the text out, as the padded buffer is a temporary that dies with this statement.
std::string IOHelper::GetJson(const std::string& fileName) { return std::string(GetPaddedJson(fileName).view()); }

platform::PaddedText IOHelper::GetPaddedJson(const std::string& fileName) {
    return platform::Crypto::DecipherBase64AesFile(fileName, SaveKey::Get());
}
