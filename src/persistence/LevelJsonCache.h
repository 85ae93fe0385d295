#pragma once
// The JSON text of each level record as the next save file is to hold it. A save file of a
// long played game is many megabytes, nearly all of it levels that did not change since the
// last save; knowing where their text lies lets the periodic save format only the records
// that changed. Each record is fingerprinted on every save (RecordHash), so a change made by
// any code — a snapshot, new stars, a whole new list — is seen without anyone having to
// report it. An unchanged record's text is not kept in memory: it is read back from the save
// file this run last read or wrote (OpenedSaveFile), so after a load not even the first save
// formats them all, and a long history costs the game no more memory than its records.
// Pieces are immutable to the frame and shared, so a writer thread may join them while the
// frame goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/LevelInfoToSave.h"
#include "persistence/OpenedSaveFile.h"

struct SaveDocument;

// A record's text that a save file no longer holds as it did (changed by something else
// while the game ran): it cannot be written again, and the records must be formatted anew.
class LostLevelText : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One record's JSON text. Only one thread at a time may use it past construction: the frame
// makes pieces and hands them on, never reading them; the writer thread reads and moves them.
class LevelText {
public:
    // Text our writer made.
    explicit LevelText(std::string json);
    // The `size` bytes at `offset` of a save file just read, the text of a record whose
    // RecordHash is `fingerprint`; not known to be in our writer's form until settled.
    LevelText(std::shared_ptr<const OpenedSaveFile> file, size_t offset, size_t size, uint64_t fingerprint);
    LevelText(const LevelText&) = delete;
    LevelText& operator=(const LevelText&) = delete;

    // Puts a text from a file not known to be ours in our writer's form, byte for byte:
    // where the file spelled the record otherwise (white space, another spelling of a
    // number), its text becomes what our writer makes of it. Throws LostLevelText when the
    // file no longer holds the record it held.
    void Settle() const;
    bool Settled() const { return settled_; }
    size_t Size() const { return size_; }
    // Writes the Size() bytes of the text to `out`. Throws LostLevelText when the file no
    // longer holds them.
    void CopyTo(char* out) const;
    // The text is now at `offset` of `file`, which was just written: a text held in memory goes.
    void MovedTo(std::shared_ptr<const OpenedSaveFile> file, size_t offset) const;
    // Whether the text is held in memory rather than in a file.
    bool InMemory() const { return !file_; }

private:
    void ReadFromFile(char* out) const;

    mutable std::shared_ptr<const OpenedSaveFile> file_;
    mutable std::string own_;
    mutable size_t offset_ = 0;
    mutable size_t size_ = 0;
    mutable uint64_t check_ = 0;  // RecordHash::OfText once settled, the record's RecordHash before
    mutable bool settled_ = true;
};

class LevelJsonCache {
public:
    using Piece = std::shared_ptr<const LevelText>;

    // The JSON of every record, in order, made anew only for records whose fingerprint
    // changed. Frame thread only.
    std::vector<Piece> Pieces(std::vector<LevelInfoToSave>& records);
    // Keeps where the texts of the first `count` records of a document read record by record
    // lie in its file.
    void Seed(const SaveDocument& document, size_t count);
    // Forgets every kept text.
    void Clear() { kept_.clear(); }
    // How many records the last Pieces() call formatted anew.
    size_t LastRewritten() const { return lastRewritten_; }

    // The save file's JSON document of those records: byte for byte what the record
    // writer makes of a Save holding them. Settles the pieces read from a file, several at
    // once. `offsets`, when given, gets where each piece's text starts in the document.
    // Throws LostLevelText as LevelText::CopyTo does.
    static std::string Join(const std::vector<Piece>& pieces, std::vector<size_t>* offsets = nullptr);
    // The same document a part of about `partBytes` at a time, each handed to `part` in order,
    // so the whole is never held at once; returns its length.
    // `from`: the document from that byte on only (the bytes before it are not made, though
    // `offsets` and the length are the whole document's).
    static size_t JoinInParts(const std::vector<Piece>& pieces, size_t partBytes, std::vector<size_t>& offsets,
                              const std::function<void(std::string_view)>& part, size_t from = 0);
    // Settles the pieces and returns the document's length, with where each piece's text
    // starts in it.
    static size_t Layout(const std::vector<Piece>& pieces, std::vector<size_t>& offsets);

private:
    struct Kept {
        uint64_t hash = 0;
        Piece json;
    };
    std::vector<Kept> kept_;
    size_t lastRewritten_ = 0;
};
