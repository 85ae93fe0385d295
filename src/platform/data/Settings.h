#pragma once
// Stored settings: small values by key (coins, switches, the save file's path) that must
// survive a restart, like a phone's key/value preferences. Reads and writes touch memory
// only; Flush() puts the file on disk, atomically, when something changed. A damaged file
// is never overwritten in silence: it is logged, moved aside and the settings start empty.
//
// File: compact JSON {"ints":{..},"floats":{..},"strings":{..}}, keys sorted.
#include <filesystem>
#include <map>
#include <string>

namespace platform {

class Settings {
public:
    // The program's settings; tests may make their own.
    static Settings& Shared();

    // Forgets what is in memory and reads `file`. Missing: empty. Unreadable or not our
    // format: an error naming the file, the file kept aside as "<name>.damaged-...", empty.
    void Open(const std::filesystem::path& file);

    // A key stored as another kind reads as the default.
    int GetInt(const std::string& key, int def) const;
    float GetFloat(const std::string& key, float def) const;
    std::string GetString(const std::string& key, const std::string& def) const;
    bool HasKey(const std::string& key) const;

    // A key holds one kind: setting it as one kind removes it from the others.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteAll();

    // Writes the file if anything changed since the last flush (or open). False, with the
    // reason logged, when it could not be written; the values stay dirty for the next try.
    bool Flush();
    bool Dirty() const { return dirty_; }
    const std::filesystem::path& FilePath() const { return file_; }
    // Whether the last Open found the file damaged and moved it aside.
    bool KeptAside() const { return keptAside_; }

private:
    void Clear();
    void Load(const std::string& text);
    std::string Serialize() const;

    std::filesystem::path file_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> strings_;
    bool dirty_ = false;
    bool keptAside_ = false;
};

}  // namespace platform
