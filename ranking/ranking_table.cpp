/*
 * Converts between the ranking file's bytes and a table of times and names. Reading keeps the
 * original bytes of each whole record beside its decoded values, and writing prefers them, so only
 * rows without stored bytes go through encodeRecord. Bytes past the last record bypass the table
 * and are carried over from the old contents.
 */
#include "ranking/ranking_table.h"

#include <cstdint>

#include "ranking/run_records.h"

namespace sorarito {
namespace {

std::string_view bytesBeyondRecords(std::string_view fileBytes) {
    return fileBytes.size() > kRankingFileBytes ? fileBytes.substr(kRankingFileBytes)
                                                : std::string_view{};
}

}  // namespace

std::string encodeRecord(const RankRecord& record) {
    std::string bytes = encodeNameField(record.name);
    // Unsigned, so that the shift brings in no sign bits: 300 is 0x012C and is stored as 2C 01.
    const auto seconds = static_cast<std::uint16_t>(record.seconds);
    bytes.push_back(static_cast<char>(seconds & 0xFF));
    bytes.push_back(static_cast<char>(seconds >> 8));
    return bytes;
}

// Needs all 12 bytes, since the two time bytes are indexed without a check; readRankingTable
// passes only whole records.
RankRecord decodeRecord(std::string_view recordBytes) {
    const auto low = static_cast<unsigned char>(recordBytes[kNameFieldBytes]);
    const auto high = static_cast<unsigned char>(recordBytes[kNameFieldBytes + 1]);
    return {decodeNameField(recordBytes.substr(0, kNameFieldBytes)),
            static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)))};
}

RankingTable readRankingTable(std::string_view fileBytes) {
    static const RankRecord kEmptyRecord{std::string(kNameCharacters, ' '), 0};
    RankingTable table;
    for (std::size_t row = 0; row < kRankingRows; ++row) {
        const std::size_t offset = row * kRecordBytes;
        RankRecord record = kEmptyRecord;
        // Of a 30-byte file, rows 0 and 1 are read; row 2 would end at byte 36 and stays empty.
        if (offset + kRecordBytes <= fileBytes.size()) {
            table.storedRecords[row] = fileBytes.substr(offset, kRecordBytes);
            record = decodeRecord(table.storedRecords[row]);
        }
        // As 3600, an empty row sorts behind faster times, while its stored bytes still hold the
        // 0.
        table.rankTimes[row] = record.seconds == 0 ? kEmptyTime : record.seconds;
        table.rankNames[row] = record.name;
    }
    return table;
}

std::string rankingFileBytes(const RankingTable& table, std::string_view oldFileBytes) {
    std::string bytes;
    for (std::size_t row = 0; row < kRankingRows; ++row) {
        const std::string& stored = table.storedRecords[row];
        bytes +=
            stored.empty() ? encodeRecord({table.rankNames[row], table.rankTimes[row]}) : stored;
    }
    bytes += bytesBeyondRecords(oldFileBytes);
    return bytes;
}

std::string clearedRankingFileBytes(std::string_view oldFileBytes) {
    // A table of untouched rows is written as it stands: blank names, time 0.
    return rankingFileBytes(RankingTable{}, oldFileBytes);
}

}  // namespace sorarito
