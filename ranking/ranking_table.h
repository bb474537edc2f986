#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/generation.h"
#include "ranking/name_field.h"

namespace sorarito {

inline constexpr int kRanksPerLevel = 5;
inline constexpr int kRankingRows = kLevelCount * kRanksPerLevel;
inline constexpr int kRecordBytes = 12;
inline constexpr int kRankingFileBytes = kRankingRows * kRecordBytes;

// One 12-byte record of the ranking file as text and number.
struct RankRecord {
    std::string name;          // UTF-8
    std::int16_t seconds = 0;  // 0 marks an empty entry
};

// The ranking file in memory: rows 5·level to 5·level + 4 are a level's
// five best, rank 1 first. Row i is record i + 1.
struct RankingTable {
    std::array<std::int16_t, kRankingRows> rankTimes{};
    std::array<std::string, kRankingRows> rankNames;  // UTF-8
    // A row read from the file keeps its record's 12 bytes, so that writing it
    // back changes nothing the decoding cannot express (undecodable bytes, a
    // double-byte character cut at the tenth byte, a character with two codes,
    // an empty time of 0). Empty for a row that is encoded afresh.
    std::array<std::string, kRankingRows> storedRecords;

    friend bool operator==(const RankingTable&, const RankingTable&) = default;
};

// A record's 12 bytes: the name field in code page 932, then the seconds as a
// signed 16-bit little-endian number.
std::string encodeRecord(const RankRecord& record);
RankRecord decodeRecord(std::string_view recordBytes);

// The table a ranking file's bytes hold. A record not wholly inside the bytes
// reads as empty; an empty record's time reads as 3600; bytes beyond the 15th
// record are ignored.
RankingTable readRankingTable(std::string_view fileBytes);

// The file's new contents: the table's 15 records, then whatever the old file
// held beyond its 15th record. A row with stored bytes is written with them.
std::string rankingFileBytes(const RankingTable& table, std::string_view oldFileBytes);

// The file's contents after a clear: 15 empty records (ten spaces, time 0),
// then whatever the old file held beyond its 15th record.
std::string clearedRankingFileBytes(std::string_view oldFileBytes);

}  // namespace sorarito
