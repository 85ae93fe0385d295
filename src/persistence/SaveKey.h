#pragma once
// The key of the save file. It is a setting, not a constant of the code, so a build for
// another store (or a player moving a save between builds) can choose its own: the
// environment variable TILESTACK_SAVE_KEY wins, then the file save-key.txt in the data
// folder, then the default. AES-256 needs exactly 32 bytes, and a key the player did not
// choose must never encipher their file, so anything else is refused: the save file is
// then neither read nor written, and the player's file stays as it is. The key itself is
// never written to the log.
#include <optional>
#include <string>

class SaveKey {
public:
    static constexpr const char* kDefault = "qbnmvtrhlpwzkfgdsjcyeuoaqtnvbrml";
    static constexpr const char* kEnvironmentVariable = "TILESTACK_SAVE_KEY";
    static constexpr const char* kFileName = "save-key.txt";

    // Looks the key up again (environment, then the data folder's file, then the default)
    // and keeps the outcome for Get(). A refused key is logged once here, naming where it
    // came from. True when a key is usable.
    static bool Load();
    // The key in use; throws std::runtime_error (without the key in it) when it was
    // refused. Loads on first use.
    static const std::string& Get();
    // Whether the last Load() found a usable key (loads on first use).
    static bool Usable();

    // 32 printable ASCII characters.
    static bool IsValid(const std::string& key);

private:
    static inline bool loaded_ = false;
    static inline std::optional<std::string> key_;
    static inline std::string refusal_;  // why the key was refused; never the key itself
};
