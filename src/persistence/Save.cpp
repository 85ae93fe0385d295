/*
 * Places the save file under the data folder, writes whole saves through IOHelper and loads them
 * through SaveDocumentReader, with LoadPlayerDocument doing the reading for both loaders.
 */
#include "persistence/Save.h"

#include "persistence/IOHelper.h"
#include "persistence/SaveKey.h"
#include "persistence/SaveDocumentReader.h"
#include "platform/data/Files.h"

std::string Save::SaveFolder() { return platform::Files::DataFolder().string() + "/Save"; }

std::string Save::SaveFilePath() { return SaveFolder() + "/GameData.sav"; }

std::string Save::SavePlayerData() {
    const std::string folder = SaveFolder();
    if (!IOHelper::IsDirectoryExists(folder)) IOHelper::CreateDirectory(folder);
    const std::string path = SaveFilePath();
    IOHelper::SetData(path, *this);
    return path;
}

// Keeps the records alone: the open file, spans and fingerprints go with the temporary document,
// so later rewriting from text needs LoadPlayerDocument.
std::optional<Save> Save::LoadPlayerData(const std::string& filename) { return LoadPlayerDocument(filename).save; }

SaveDocument Save::LoadPlayerDocument(const std::string& filename) {
    // Opened once: the records' texts are read back later from the very bytes read now.
    return SaveDocumentReader::Read(std::make_shared<const OpenedSaveFile>(filename, SaveKey::Get()));
}
