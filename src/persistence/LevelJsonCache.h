#pragma once
// The JSON text of each level record as the save file last held it. A save file of a long
// played game is many megabytes, nearly all of it levels that did not change since the
// last save; keeping their text lets the periodic save format only the records that
// changed. Each record is fingerprinted on every save (RecordHash), so a change made by
// any code — a snapshot, new stars, a whole new list — is seen without anyone having to
// report it. Pieces are immutable and shared, so a writer thread may join them while the
// frame goes on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/LevelInfoToSave.h"

class LevelJsonCache {
public:
    using Piece = std::shared_ptr<const std::string>;

    // The JSON of every record, in order, made anew only for records whose fingerprint
    // changed. Frame thread only.
    std::vector<Piece> Pieces(std::vector<LevelInfoToSave>& records);
    // Forgets every kept text.
    void Clear() { kept_.clear(); }
    // How many records the last Pieces() call formatted anew.
    size_t LastRewritten() const { return lastRewritten_; }

    // The save file's JSON document of those records: byte for byte what the record
    // writer makes of a Save holding them.
    static std::string Join(const std::vector<Piece>& pieces);

private:
    struct Kept {
        uint64_t hash = 0;
        Piece json;
    };
    std::vector<Kept> kept_;
    size_t lastRewritten_ = 0;
};
