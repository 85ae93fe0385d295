#pragma once
// The JSON text of each level record as the save file last held it. A save file of a long
// played game is many megabytes, nearly all of it levels that did not change since the
// last save; keeping their text lets the periodic save format only the records that
// changed. Each record is fingerprinted on every save (RecordHash), so a change made by
// any code — a snapshot, new stars, a whole new list — is seen without anyone having to
// report it. After a load the kept texts are the records' own texts in the file just read,
// so not even the first save formats them all. Pieces are immutable to the frame and
// shared, so a writer thread may join them while the frame goes on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/LevelInfoToSave.h"
#include "platform/data/PaddedText.h"

struct SaveDocument;

// One record's JSON text as the next save file is to hold it.
class LevelText {
public:
    // Text our writer made.
    explicit LevelText(std::string json);
    // A record's text as it stands in a file that was read (`document` holds it).
    LevelText(std::shared_ptr<const platform::PaddedText> document, std::string_view text);
    LevelText(const LevelText&) = delete;
    LevelText& operator=(const LevelText&) = delete;

    // The text to write: what our writer makes of the record, byte for byte. Text from a
    // file is read back once and put in that form where the file spelled it otherwise
    // (white space, another spelling of a number). Only one thread at a time may ask: the
    // frame hands pieces on and never reads them, the writer thread reads them.
    std::string_view Text() const;
    // Whether Text() has yet to read the file's text back. Same thread rule as Text().
    bool FromFile() const;

private:
    mutable std::shared_ptr<const platform::PaddedText> document_;
    mutable std::string own_;
    mutable std::string_view text_;
    mutable bool settled_;
};

class LevelJsonCache {
public:
    using Piece = std::shared_ptr<const LevelText>;

    // The JSON of every record, in order, made anew only for records whose fingerprint
    // changed. Frame thread only.
    std::vector<Piece> Pieces(std::vector<LevelInfoToSave>& records);
    // Keeps the texts of the first `count` records of a document read record by record.
    void Seed(const SaveDocument& document, size_t count);
    // Forgets every kept text.
    void Clear() { kept_.clear(); }
    // How many records the last Pieces() call formatted anew.
    size_t LastRewritten() const { return lastRewritten_; }

    // The save file's JSON document of those records: byte for byte what the record
    // writer makes of a Save holding them. Settles the pieces read from a file, several
    // at once.
    static std::string Join(const std::vector<Piece>& pieces);

private:
    struct Kept {
        uint64_t hash = 0;
        Piece json;
    };
    std::vector<Kept> kept_;
    size_t lastRewritten_ = 0;
};
