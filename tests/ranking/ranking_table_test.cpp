/*
 * Checks the ranking file's byte layout in memory, without touching the disk: fifteen records of
 * twelve bytes, each a ten-byte name field and a signed 16-bit number of seconds, low byte first.
 * The tests go from a single record to reading a table and then to writing one back. Reading turns
 * a stored 0 into the empty time 3600, so clearing, which stores 0, and saving an empty table,
 * which stores 3600, give different bytes that read alike.
 */
#include "ranking/ranking_table.h"

#include <gtest/gtest.h>

#include <string>

namespace sorarito {
namespace {

const std::string kBlankName(10, ' ');

// `nameField` must already be ten bytes long, or the records after it shift. The braces build a
// string from the two characters, zeros included; parentheses would take the first as a repeat
// count.
std::string record(const std::string& nameField, unsigned char low, unsigned char high) {
    return nameField + std::string{static_cast<char>(low), static_cast<char>(high)};
}

std::string repeated(const std::string& recordBytes, int times) {
    std::string bytes;
    for (int i = 0; i < times; ++i) {
        bytes += recordBytes;
    }
    return bytes;
}

TEST(RankRecordBytes, StoresTheNameSpaceFilledThenTheSecondsLittleEndian) {
    // 75 is 0x004B, 3600 is 0x0E10 and -2 is 0xFFFE in two's complement. A time of 0 is written as
    // it is; only reading a table replaces it.
    EXPECT_EQ(encodeRecord({"ABC", 75}), record("ABC       ", 0x4B, 0x00));
    EXPECT_EQ(encodeRecord({"", 0}), record(kBlankName, 0x00, 0x00));
    EXPECT_EQ(encodeRecord({"", 3600}), record(kBlankName, 0x10, 0x0E));
    EXPECT_EQ(encodeRecord({"", -2}), record(kBlankName, 0xFE, 0xFF));
}

TEST(RankRecordBytes, ReadsTheSecondsAsASigned16BitNumber) {
    const struct {
        unsigned char low, high;
        std::int16_t seconds;
    } cases[] = {{0x4B, 0x00, 75},
                 {0x10, 0x0E, 3600},
                 {0xFF, 0x7F, 32767},
                 {0xFF, 0xFF, -1},
                 {0x00, 0x80, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(decodeRecord(record("ABC       ", c.low, c.high)).seconds, c.seconds);
    }
}

TEST(RankingTableReading, ReadsAMissingOrClearedFileAsFifteenEmptyRows) {
    for (const std::string& file : {std::string{}, clearedRankingFileBytes("")}) {
        const RankingTable table = readRankingTable(file);
        for (std::size_t row = 0; row < kRankingRows; ++row) {
            EXPECT_EQ(table.rankTimes[row], 3600) << row;
            EXPECT_EQ(table.rankNames[row], kBlankName) << row;
        }
    }
}

TEST(RankingTableReading, ReplacesOnlyTheEmptyTime) {
    // Five records are enough, as rows past the end read as empty. 0x0E11 is 3601, one more than
    // the empty time, and must stay, as must the negative time.
    std::string file = record("ABC       ", 0x4B, 0x00) + record("NEG       ", 0xFE, 0xFF) +
                       record("BIG       ", 0x11, 0x0E) + record("FULL      ", 0x10, 0x0E) +
                       record("ZERO      ", 0x00, 0x00);
    const RankingTable table = readRankingTable(file);
    EXPECT_EQ(table.rankTimes[0], 75);
    EXPECT_EQ(table.rankTimes[1], -2);
    EXPECT_EQ(table.rankTimes[2], 3601);
    EXPECT_EQ(table.rankTimes[3], 3600);
    EXPECT_EQ(table.rankTimes[4], 3600);
    EXPECT_EQ(table.rankNames[0], "ABC       ");  // not trimmed
    EXPECT_EQ(table.rankNames[4], "ZERO      ");
}

TEST(RankingTableReading, ReadsRecordsBeyondTheEndOfAShortFileAsEmpty) {
    // The second record is cut off after six of its bytes.
    const std::string file = record("ABC       ", 0x4B, 0x00) + "DEFGHI";
    const RankingTable table = readRankingTable(file);
    EXPECT_EQ(table.rankNames[0], "ABC       ");
    EXPECT_EQ(table.rankTimes[0], 75);
    for (std::size_t row = 1; row < kRankingRows; ++row) {
        EXPECT_EQ(table.rankTimes[row], 3600) << row;
        EXPECT_EQ(table.rankNames[row], kBlankName) << row;
    }
}

TEST(RankingTableReading, KeepsTheOtherRecordsOfADamagedFile) {
    std::string file = repeated(record("GOOD      ", 0x2C, 0x01), kRankingRows);
    // Bytes 12 to 21 are the name field of record 1. Its seconds in bytes 22 and 23 stay 0x012C,
    // so this row still reads 300 like the others.
    file.replace(12, 10, "\x82\xFF\x81\xFF\xFF\xFF\xFF\xFF\xFF\xFF");
    const RankingTable table = readRankingTable(file);
    EXPECT_EQ(table.rankNames[1].substr(0, 3), "\xEF\xBF\xBD");
    for (std::size_t row = 0; row < kRankingRows; ++row) {
        EXPECT_EQ(table.rankTimes[row], 300) << row;
        if (row != 1) {
            EXPECT_EQ(table.rankNames[row], "GOOD      ") << row;
        }
    }
}

TEST(RankingFileBytes, WritesEmptyRowsWithTheEmptyTime) {
    // The second argument is the file's old content, from which only the bytes after the records
    // are taken over.
    const std::string bytes = rankingFileBytes(readRankingTable(""), "");
    EXPECT_EQ(bytes, repeated(record(kBlankName, 0x10, 0x0E), kRankingRows));
}

TEST(RankingFileBytes, WritesEveryRowInOrderWithItsNameCutToTenCharacters) {
    RankingTable table = readRankingTable("");
    table.rankNames[0] = "ABC";
    table.rankTimes[0] = 75;
    table.rankNames[7] = "ABCDEFGHIJKL";
    table.rankTimes[7] = 1000;
    table.rankNames[14] = "ここです！";
    table.rankTimes[14] = -5;
    const std::string bytes = rankingFileBytes(table, "");
    ASSERT_EQ(bytes.size(), 180u);
    EXPECT_EQ(bytes.substr(0, 12), record("ABC       ", 0x4B, 0x00));
    EXPECT_EQ(bytes.substr(7 * 12, 12), record("ABCDEFGHIJ", 0xE8, 0x03));
    // Record 14 starts at byte 168. Its five double-byte characters fill the ten bytes, and -5 is
    // 0xFFFB.
    EXPECT_EQ(bytes.substr(14 * 12, 12),
              record("\x82\xb1\x82\xb1\x82\xc5\x82\xb7\x81\x49", 0xFB, 0xFF));
    const RankingTable reread = readRankingTable(bytes);
    EXPECT_EQ(reread.rankNames[0], "ABC       ");
    EXPECT_EQ(reread.rankNames[7], "ABCDEFGHIJ");
    // The field has no spaces left, but a decoded name is filled to ten characters, so five are
    // added.
    EXPECT_EQ(reread.rankNames[14], "ここです！     ");
}

TEST(RankingFileBytes, KeepsTheBytesBeyondTheFifteenthRecord) {
    const std::string extra = "twenty extra bytes!!";
    const std::string old = repeated(record("OLD       ", 0x01, 0x00), kRankingRows) + extra;
    ASSERT_EQ(old.size(), 200u);
    // Nothing was entered, so reading and writing back must give the same 200 bytes.
    const std::string saved = rankingFileBytes(readRankingTable(old), old);
    EXPECT_EQ(saved, old);
    const std::string cleared = clearedRankingFileBytes(old);
    EXPECT_EQ(cleared, repeated(record(kBlankName, 0, 0), kRankingRows) + extra);
}

TEST(RankingFileBytes, ExtendsAShortFileToFifteenRecords) {
    const std::string shortFile = record("ABC       ", 0x4B, 0x00) + "DEF";
    EXPECT_EQ(rankingFileBytes(readRankingTable(shortFile), shortFile).size(), 180u);
    // The three bytes of the cut record must not survive the clearing.
    EXPECT_EQ(clearedRankingFileBytes(shortFile), repeated(record(kBlankName, 0, 0), kRankingRows));
}

}  // namespace
}  // namespace sorarito
