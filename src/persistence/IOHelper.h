#pragma once
// Turns any record (a class with Reflect) into the save file's form and back: compact JSON,
// enciphered with AES-256-ECB under the save-file key, written as Base64 text. Nothing is
// caught or logged here: a file that cannot be written or read, text that is not Base64,
// a cipher that does not open with our key and JSON of the wrong shape all throw to the
// caller, who knows what a damaged file means at that moment.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveKey.h"
#include "platform/data/Crypto.h"
#include "platform/data/FileForReading.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/data/PaddedText.h"

class IOHelper {
public:
    // Neither throws: a path that cannot be examined reads as absent.
    static bool IsFileExists(const std::string& fileName);
    static bool IsDirectoryExists(const std::string& fileName);
    // Creates or truncates the file and writes `content` as its whole text.
    static void CreateFile(const std::string& fileName, const std::string& content);
    // Creates the folder (and missing parents) unless a folder is already there.
    static void CreateDirectory(const std::string& fileName);

    // Writes the record enciphered. The file is replaced in one step, so a crash or a full
    // disk in the middle leaves the previous save readable instead of half a file.
    template <class T>
    static void SetData(const std::string& fileName, T& pObject) {
        WriteEnciphered(fileName, SerializeObject(pObject), SaveKey::Get());
    }

    // Reads a file written by SetData; none when the document is the literal null.
    template <class T>
    static std::optional<T> GetData(const std::string& fileName) {
        return DeserializeObject<T>(GetJson(fileName));
    }

    // The first steps of GetData: the file's JSON text, deciphered. For readers of their own
    // (the save file's records are read in slices).
    static std::string GetJson(const std::string& fileName);
    // The same text where it was deciphered, followed by the padding the JSON reader needs.
    static platform::PaddedText GetPaddedJson(const std::string& fileName);

    // The enciphering of SetData for a JSON text made elsewhere (the periodic save builds
    // its document from kept pieces on its writer thread, so the key is handed in rather
    // than looked up there): Base64 of the AES cipher, written in one step.
    static void WriteEnciphered(const std::string& fileName, std::string_view json, const std::string& key);
    // The same for a JSON text made a part at a time: `produce` hands each part, in order, to
    // the function it is given; each is sealed and written as it comes.
    static void WriteEncipheredInParts(const std::string& fileName, const std::string& key,
                                       const std::function<void(const platform::Files::WritePart&)>& produce);
    // The same for a file that keeps the first `keepChars` characters of `keep`, a file this
    // writer made with the same key (a whole number of 64-character groups, so they stand
    // for the document's first keepChars / 4 * 3 bytes on their own): `produce` hands over
    // the document from there on, and only that is sealed.
    static void WriteEncipheredAfter(const std::string& fileName, const std::string& key,
                                     const platform::FileForReading& keep, size_t keepChars,
                                     const std::function<void(const platform::Files::WritePart&)>& produce);

private:
    template <class T>
    static std::string SerializeObject(T& pObject) {
        return platform::ToJson(pObject);
    }
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view pString) {
        T record;
        if (!platform::FromJsonOrNull(pString, record)) return std::nullopt;
        return record;
    }
    static std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey);
    static std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey);
};
