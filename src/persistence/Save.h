#pragma once
// The top of the save file: every level record, in level order. It also knows where the
// file lives (GameData.sav in the folder Save of the persistent data folder).
#include <optional>
#include <string>
#include <vector>

#include "persistence/LevelInfoToSave.h"

struct SaveDocument;

class Save {
public:
    std::vector<LevelInfoToSave> playerCompleteLevel;

    template <class V>
    void Reflect(V& v) {
        v("playerCompleteLevel", playerCompleteLevel);
    }

    // Writes this record to the save file (its folder made when missing) and returns the
    // file's full path. Throws when the file cannot be written.
    std::string SavePlayerData();
    // The record in the file at `filename`; none for a document that is the literal null.
    // Throws when the file is missing or damaged, or was written with another key.
    static std::optional<Save> LoadPlayerData(const std::string& filename);
    // The same, with the text of each record as it stands in the file (the periodic save
    // writes unchanged records from it again instead of formatting them).
    static SaveDocument LoadPlayerDocument(const std::string& filename);

    // The save folder and the file in it, as SavePlayerData writes them.
    static std::string SaveFolder();
    static std::string SaveFilePath();
};
