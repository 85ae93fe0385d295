#pragma once
// Finding and keeping the level records by their level number. After a save was lost or
// kept aside the records may start at a later level, so the record of level n is not at
// index n - 1: every reader looks it up by `levelId`. The list stays in level order, with
// gaps allowed, so the newest level's record is the last one.
#include <cstdint>
#include <vector>

#include "persistence/LevelInfoToSave.h"

class LevelRecords {
public:
    // The record of `levelId`, or none.
    static LevelInfoToSave* Find(std::vector<LevelInfoToSave>& records, int32_t levelId);
    static const LevelInfoToSave* Find(const std::vector<LevelInfoToSave>& records, int32_t levelId);
    // The highest level with a record; 0 with none.
    static int32_t NewestLevel(const std::vector<LevelInfoToSave>& records);
    // Puts a new record at its place in level order.
    static void Insert(std::vector<LevelInfoToSave>& records, LevelInfoToSave record);
    // Drops records with a level below 1 and every later record of a level already seen
    // (each with a log line), and puts the rest in level order. Records read from a file
    // go through here before anything looks at them.
    static void Tidy(std::vector<LevelInfoToSave>& records);
};
