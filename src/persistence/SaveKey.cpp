/*
 * Looks up the save key, checks it and keeps either the key or the reason it was refused. Get and
 * Usable start that lookup on first use and then answer from the kept result, so a changed
 * variable or file is noticed only when Load runs again.
 */
#include "persistence/SaveKey.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/data/Files.h"
#include "platform/core/Log.h"

namespace {

// Editors end a text file with a line break the player never meant as part of the key.
std::string WithoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

bool SaveKey::IsValid(const std::string& key) {
    if (key.size() != 32) return false;
    // A byte of 0x80 or more fails either way: negative where char is signed, above 0x7e where it
    // is not.
    for (char c : key)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

bool SaveKey::Load() {
    loaded_ = true;
    key_.reset();
    refusal_.clear();
    std::string source;
    std::string key;
    // A variable that is set but empty still wins; its empty key is refused below instead of
    // falling through to the file.
    if (const char* fromEnvironment = std::getenv(kEnvironmentVariable)) {
        source = std::string("the environment variable ") + kEnvironmentVariable;
        key = fromEnvironment;
    } else if (const auto file = platform::Files::DataFolder() / kFileName; platform::Files::Exists(file)) {
        source = "the file " + file.string();
        try {
            key = WithoutLineEnd(platform::Files::ReadAll(file));
        } catch (const std::exception& e) {
            refusal_ = "save-file key in " + source + " cannot be read (" + e.what() + ")";
        }
    } else {
        key = kDefault;
    }
    // After a failed read the key is empty, and the read error must not be overwritten by one
    // about length.
    if (refusal_.empty() && !IsValid(key))
        refusal_ = "save-file key from " + source + " refused: it must be 32 printable ASCII characters, it has " +
                   std::to_string(key.size()) + " bytes";
    if (!refusal_.empty()) {
        refusal_ += "; the save file is neither read nor written until the key is mended";
        platform::Log::Error(refusal_);
        return false;
    }
    // Set only here, so an empty key_ after Load means refusal_ holds the text Get throws.
    key_ = std::move(key);
    return true;
}

const std::string& SaveKey::Get() {
    if (!loaded_) Load();
    if (!key_) throw std::runtime_error(refusal_);
    return *key_;
}

bool SaveKey::Usable() {
    if (!loaded_) Load();
    return key_.has_value();
}
